#pragma once
// Player input as the game reads it: the primary pointer (left mouse button or the first touch),
// touches with phases, keys, and the on-screen joysticks "Movement" and "Rotate" that keyboard,
// mouse look and gamepad also drive.

#include <string>
#include <vector>

#include "engine_api/Math.h"

namespace eng {

/// A touch's state this frame: first frame down, moved, held still, lifted, or taken away by the system.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame (a copy).
struct Touch {
    /// Stable for the whole touch, never negative.
    int fingerId = 0;
    /// Screen position in pixels, origin top-left, y down.
    Vector2 position;
    /// Movement since the last frame, pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// Keys the game reads, by name: "Escape", "M", "E", "T", "Space", "W", "A", "S", "D", "Up", "Down",
/// "Left", "Right", "LeftCtrl", "F11", "F12", letters "A".."Z", digits "0".."9", "Return", "Tab",
/// "Backspace".
/// One per engine (Engine::input()): state of the current frame, fed by SDL events or a script before
/// the frame's steps. Unknown key names and buttons read as not pressed. Without an input system a
/// stand-in reports nothing pressed.
class Input {
  public:
    virtual ~Input() = default;
    /// The primary pointer went down this frame (button 0; other buttons are the mouse's own).
    virtual bool GetMouseButtonDown(int button = 0) const = 0;
    /// The primary pointer is down this frame.
    virtual bool GetMouseButton(int button = 0) const = 0;
    /// The primary pointer went up this frame.
    virtual bool GetMouseButtonUp(int button = 0) const = 0;
    /// Pointer position in pixels, origin top-left, y down.
    virtual Vector2 mousePosition() const = 0;
    /// Number of touches this frame.
    virtual int touchCount() const = 0;
    /// The i-th touch of this frame; a default touch when out of range.
    virtual Touch GetTouch(int i) const = 0;
    /// The key went down this frame / is held / went up this frame (names above, case as written).
    virtual bool GetKeyDown(const std::string& key) const = 0;
    virtual bool GetKey(const std::string& key) const = 0;
    virtual bool GetKeyUp(const std::string& key) const = 0;
    /// Deflection of the named on-screen joystick, each axis in [-1, 1]; zero for unknown names.
    virtual Vector2 Joystick(const std::string& name) const = 0;
    /// Sets a joystick's deflection from a script or test; held until changed.
    virtual void SetJoystick(const std::string& name, Vector2 value) = 0;
    /// Text typed this frame (UTF-8), for input fields.
    virtual std::string inputString() const = 0;
    /// Screen size in pixels (the window's, or the configured size headless).
    virtual Vector2 screenSize() const = 0;
    /// Mouse wheel turned this frame, in notches (y > 0 away from the player, x > 0 to the right);
    /// zero when the wheel did not move or there is none.
    virtual Vector2 mouseScrollDelta() const { return {}; }
};

}  // namespace eng
