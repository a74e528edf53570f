/*
 * Turns an SDL key code into the name string used for that key. Letters, digits and F1 to F12 are
 * worked out from their code ranges, the rest are looked up one by one, and a few codes share a
 * name.
 */
#include "engine/platform/SdlKeyNames.h"

namespace eng {

std::string SdlKeyName(SDL_Keycode key) {
    // SDL's letter codes are consecutive, so SDLK_c lies 2 above SDLK_a and gives "C".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        std::string name(1, 'F');
        // F10 lies 9 above F1, giving "10", so one character would not do.
        name += std::to_string(1 + (key - SDLK_F1));
        return name;
    }
    switch (key) {
        case SDLK_ESCAPE:
        // The back button of Android devices acts as Escape.
        case SDLK_AC_BACK:
            return "Escape";
        case SDLK_SPACE:
            return "Space";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_LCTRL:
            return "LeftCtrl";
        case SDLK_RCTRL:
            return "RightCtrl";
        case SDLK_LSHIFT:
            return "LeftShift";
        case SDLK_RSHIFT:
            return "RightShift";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_TAB:
            return "Tab";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_DELETE:
            return "Delete";
        default:
            return {};
    }
}

}  // namespace eng
