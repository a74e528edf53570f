#pragma once
// Names of SDL keys as the game reads them (see engine_api/Input.h).

#include <SDL.h>

#include <string>

namespace eng {

/// The game's name for a key ("A", "7", "Space", "LeftCtrl", "F12", "Backspace"...); empty for keys
/// the game does not read.
std::string SdlKeyName(SDL_Keycode key);

}  // namespace eng
