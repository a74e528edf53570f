#pragma once
// One line of a scripted run: what happens on which frame.

#include <cstdint>
#include <string>

#include "engine_api/Input.h"
#include "engine_api/Math.h"

namespace eng {

enum class ScriptVerb {
    PointerDown,  ///< down X Y
    PointerMove,  ///< move X Y
    PointerUp,    ///< up
    Touch,        ///< touch ID down|move|up X Y
    Key,          ///< key NAME: pressed this frame, released the next
    KeyDown,
    KeyUp,
    Stick,       ///< stick NAME X Y, held until changed
    Click,       ///< click NAME: pointer press at the element's centre, release the next frame
    Set,         ///< set NAME VALUE
    Screenshot,  ///< screenshot FILE
    Report,      ///< report FILE
    Wheel,       ///< wheel DY: mouse wheel notches this frame (DY > 0 away from the player)
    Text,        ///< text "TYPED": characters typed this frame (into the focused text field)
    Pad,         ///< pad NAME X Y: a device's (gamepad, mouse look) joystick push, held until changed
};

struct ScriptEvent {
    /// Frame number (engine.time().frameCount()) the event happens on; 0 means the first frame.
    int64_t frame = 0;
    ScriptVerb verb = ScriptVerb::PointerUp;
    /// Key, joystick, element or file name; the typed characters of `text`.
    std::string name;
    /// Value of `set`.
    std::string value;
    /// Pointer, touch or joystick coordinates.
    Vector2 point;
    int touchId = 0;
    /// Began, Moved or Ended for `touch`.
    TouchPhase phase = TouchPhase::Began;
    /// 1-based line in the script file, for messages.
    int line = 0;
};

}  // namespace eng
