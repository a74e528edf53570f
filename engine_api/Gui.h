#pragma once
// The immediate-mode pass: components draw boxes and labels from OnGUI each frame.

#include <string>

#include "engine_api/Math.h"
#include "engine_api/Ui.h"

namespace eng {

/// Look of one immediate-mode element.
struct GuiStyle {
    /// Glyph height in interface units.
    float fontSize = 18;
    Color textColor = Color::White();
    /// Fill of a Box (Labels have none).
    Color background{0, 0, 0, 0.5f};
    /// Labels: each line ends flush with the rectangle's right edge instead of starting at its left
    /// (a column of figures).
    bool alignRight = false;
};

/// Pixels per interface unit on a screen of this size: the immediate-mode pass is laid out in units that
/// keep a 1280x720 area whole on screen, as the canvases are, so its boxes keep their size beside the
/// canvases' buttons at every aspect. A screen point in pixels divided by this is the point in units.
inline float GuiUnit(Vector2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 1;
    float w = screen.x / 1280.0f, h = screen.y / 720.0f;
    return w < h ? w : h;
}

/// Engine::gui(): call only from OnGUI; what is drawn lasts this frame (nothing is drawn without a window).
/// Rectangles and font sizes are in interface units (see GuiUnit).
class Gui {
  public:
    virtual ~Gui() = default;
    /// A filled box with optional centred text.
    virtual void Box(const Rect& r, const std::string& text, const GuiStyle& style = {}) = 0;
    /// Text at the rectangle's top-left (markup allowed).
    virtual void Label(const Rect& r, const std::string& text, const GuiStyle& style = {}) = 0;
};

}  // namespace eng
