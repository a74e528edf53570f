#pragma once
// Reads SDL's event queue into the InputSystem: mouse, fingers, keyboard, typed text, gamepads, window
// size and close (F11 and F12 are DesktopKeys'). Used only while SDL's
// video subsystem is up; opens the game-controller subsystem for as long as it lives.

#include <SDL.h>

#include <vector>

#include "engine_api/Math.h"

namespace eng {

class Engine;
class InputSystem;

class SdlInputSource {
  public:
    SdlInputSource();
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;
    /// Drains the event queue into `input` and sets this frame's gamepad and mouse-look sticks.
    void Poll(Engine& engine, InputSystem& input);

  private:
    void Handle(Engine& engine, InputSystem& input, const SDL_Event& e);
    bool controllersUp_ = false;
    std::vector<SDL_GameController*> controllers_;
    /// Mouse motion with the right button held, this frame, in pixels.
    Vector2 lookDelta_;
};

}  // namespace eng
