/*
 * Translates SDL events and gamepad axes into InputSystem feeds. Poll drains the queue, showing
 * each event to the listeners before Handle translates it, and then feeds the "Movement" and
 * "Rotate" sticks once, even when they are zero. Handle gathers mouse motion in lookDelta_ and
 * keeps controllers_ in step with devices plugged in and out, so the sticks can only be worked out
 * after the queue is empty. Mouse and finger positions are converted to the game's screen pixels
 * on the way.
 */
#include "engine/platform/SdlInputSource.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/InputSystem.h"
#include "engine/platform/SdlKeyNames.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {
/// Joystick deflection per pixel of mouse motion in one frame, for mouse look.
constexpr float kLookPerPixel = 0.05f;
/// Gamepad stick deflection below this reads as zero (worn sticks rest slightly off centre).
constexpr float kDeadZone = 0.15f;

// SDL's axis runs from -32768 to 32767, so the lowest value comes out just past -1 and needs the
// clamp. A reading of 3000 is about 0.09 and becomes 0; 5000 is about 0.153 and passes unchanged,
// as the range above the dead zone is not stretched.
float Axis(SDL_GameController* c, SDL_GameControllerAxis a) {
    float v = static_cast<float>(SDL_GameControllerGetAxis(c, a)) / 32767.0f;
    if (std::fabs(v) < kDeadZone) return 0;
    return std::clamp(v, -1.0f, 1.0f);
}

// Gives zero by zero for an id that belongs to no window; ToScreen then leaves the position
// unscaled.
Vector2 WindowSize(Uint32 windowId) {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    int width = 0, height = 0;
    if (w) SDL_GetWindowSize(w, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// A window position (screen coordinates) in the game's screen pixels, which differ on high-density
/// displays where the drawable is larger than the window.
Vector2 ToScreen(const InputSystem& input, Uint32 windowId, int x, int y) {
    Vector2 window = WindowSize(windowId);
    Vector2 screen = input.screenSize();
    Vector2 scale{1, 1};
    // An 800x600 window with a 1600x1200 screen gives a scale of 2, so (100, 50) becomes (200,
    // 100). The test avoids dividing by zero.
    if (window.x > 0 && window.y > 0) scale = {screen.x / window.x, screen.y / window.y};
    return {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
}

// SDL numbers the middle button before the right one, the game the other way round, so the value
// cannot simply be shifted by one. Side buttons give -1.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

SdlInputSource::SdlInputSource() {
    // Remembered so that the destructor quits the subsystem only if this start succeeded.
    controllersUp_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlInputSource::~SdlInputSource() {
    // Controllers are closed first, while their subsystem is still running.
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (controllersUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::Poll(Engine& engine, InputSystem& input) {
    // Cleared on each poll, or the view would go on turning after the mouse stops.
    lookDelta_ = {};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        for (const auto& listener : input.sdlEventListeners()) listener(e);
        Handle(engine, input, e);
    }

    // Sticks of several controllers add up: two pushed to 0.7 make 1.4, which the clamp below cuts
    // to 1.
    Vector2 move, look;
    for (SDL_GameController* c : controllers_) {
        move.x += Axis(c, SDL_CONTROLLER_AXIS_LEFTX);
        move.y -= Axis(c, SDL_CONTROLLER_AXIS_LEFTY);  // SDL's y axis points down
        look.x += Axis(c, SDL_CONTROLLER_AXIS_RIGHTX);
        look.y -= Axis(c, SDL_CONTROLLER_AXIS_RIGHTY);
    }
    // Ten pixels to the right add 0.5 and twenty already reach full deflection. The y is negated
    // because pixels grow downwards while a stick's y points up.
    if (input.GetMouseButton(1)) look = look + Vector2{lookDelta_.x, -lookDelta_.y} * kLookPerPixel;
    input.FeedDeviceStick("Movement", {std::clamp(move.x, -1.0f, 1.0f), std::clamp(move.y, -1.0f, 1.0f)});
    input.FeedDeviceStick("Rotate", {std::clamp(look.x, -1.0f, 1.0f), std::clamp(look.y, -1.0f, 1.0f)});
}

void SdlInputSource::Handle(Engine& engine, InputSystem& input, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id; taking them here would count
            // a finger twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers are read as fingers
            input.FeedPointerMove(ToScreen(input, e.motion.windowID, e.motion.x, e.motion.y));
            // Added up, because one poll may bring several motion events. These are the raw window
            // distances, not scaled by ToScreen.
            lookDelta_ =
                lookDelta_ + Vector2{static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)};
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            input.FeedButtonDown(ButtonIndex(e.button.button),
                                 ToScreen(input, e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            input.FeedScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // FeedButtonUp takes no position, so the pointer is moved first to let the release
            // land where it happened.
            input.FeedPointerMove(ToScreen(input, e.button.windowID, e.button.x, e.button.y));
            input.FeedButtonUp(ButtonIndex(e.button.button));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window: 0.5 across a screen 1280 wide
            // is pixel 640.
            Vector2 size = input.screenSize();
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            input.FeedTouch(static_cast<int>(e.tfinger.fingerId), phase,
                            {e.tfinger.x * size.x, e.tfinger.y * size.y});
            break;
        }
        case SDL_KEYDOWN: {
            // Repeats sent while a key is held are dropped, so one press is fed once.
            if (e.key.repeat) break;
            std::string name = SdlKeyName(e.key.keysym.sym);
            if (name.empty()) break;
            input.FeedKeyDown(name);
            break;
        }
        case SDL_KEYUP: {
            std::string name = SdlKeyName(e.key.keysym.sym);
            if (!name.empty()) input.FeedKeyUp(name);
            break;
        }
        case SDL_TEXTINPUT:
            input.FeedText(e.text.text);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index in this event but an instance id in the removal event,
            // hence the different lookups. A controller that fails to open is not listed.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
            if (gone) {
                // Taken off the list before it is closed, so that Poll does not read the axes of a
                // closed controller.
                std::erase(controllers_, gone);
                SDL_GameControllerClose(gone);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Shoulder buttons climb and descend, like Space and Ctrl on the keyboard.
            const char* key = e.cbutton.button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER  ? "Space"
                              : e.cbutton.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER ? "LeftCtrl"
                              : e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK         ? "Escape"
                                                                                       : nullptr;
            // Buttons without a key in the list above are ignored.
            if (!key) break;
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                input.FeedKeyDown(key);
            else
                input.FeedKeyUp(key);
            break;
        }
        default:
            break;
    }
}

}  // namespace eng
