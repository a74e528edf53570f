#pragma once
// What a player's pointer does to each kind of widget, shared by the pointer router and by
// setting values by name.

#include <string>

#include "engine/ui/UiElement.h"
#include "engine_api/Widgets.h"

namespace eng {

/// The slider value under screen x along the slider's rectangle (clamped to the slider's range).
float SliderValueAt(const Slider& s, const Rect& r, float x);
/// Joystick deflection for a pointer at `p`: offset from the centre over the knob travel, inside the
/// unit circle, y up.
Vector2 JoystickDeflection(const JoystickWidget& j, const UiElement& e, Vector2 p);
/// The text an element shows: an input field's text (or placeholder), otherwise the first Text on the
/// object or its active children, without markup; empty when there is none.
std::string ShownText(SceneObject o);
/// Removes the last UTF-8 character; no-op on an empty string.
void RemoveLastCharacter(std::string& s);
/// Parses a toggle value ("1", "0", "true", "false", "on", "off"); false when it is none of them.
bool ParseToggleValue(const std::string& text, bool& out);
/// Parses a decimal number independent of the locale; false when the text is not a number.
bool ParseFloatValue(const std::string& text, float& out);

}  // namespace eng
