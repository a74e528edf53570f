#pragma once
// The immediate-mode pass: components draw boxes and labels from OnGUI each frame.

#include <string>

#include "engine_api/Math.h"
#include "engine_api/Ui.h"

namespace eng {

/// Look of one immediate-mode element.
struct GuiStyle {
    /// Glyph height in screen pixels.
    float fontSize = 18;
    Color textColor = Color::White();
    /// Fill of a Box (Labels have none).
    Color background{0, 0, 0, 0.5f};
};

/// Engine::gui(): call only from OnGUI; what is drawn lasts this frame (nothing is drawn without a window).
class Gui {
  public:
    virtual ~Gui() = default;
    /// A filled box with optional centred text, in screen pixels.
    virtual void Box(const Rect& r, const std::string& text, const GuiStyle& style = {}) = 0;
    /// Text at the rectangle's top-left (markup allowed).
    virtual void Label(const Rect& r, const std::string& text, const GuiStyle& style = {}) = 0;
};

}  // namespace eng
