#pragma once
// Places marked-up text in a box: word wrap at the box width, explicit line breaks, and the nine
// alignments. Measuring is passed in, so the same layout serves the window and the tests.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

namespace eng {

/// A piece of one line in one style, at its top-left position in screen pixels.
struct PlacedText {
    std::string text;
    bool bold = false;
    Color color;
    Vector2 position;
};

/// Width in pixels of `text` drawn in the regular or bold face at the layout's size.
using MeasureText = std::function<float(std::string_view text, bool bold)>;

/// Lays out `runs` in `box` with lines `lineHeight` apart; wraps at the box width when `wrap` is set.
std::vector<PlacedText> LayoutText(const std::vector<TextRun>& runs, const Rect& box, float lineHeight,
                                   TextAnchor alignment, bool wrap, const MeasureText& measure);

}  // namespace eng
