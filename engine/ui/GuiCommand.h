#pragma once
// One call of the immediate-mode pass, recorded for drawing and for tests.

#include <string>

#include "engine_api/Gui.h"

namespace eng {

struct GuiCommand {
    enum class Kind { Box, Label };
    Kind kind = Kind::Box;
    Rect rect;
    std::string text;
    GuiStyle style;
};

}  // namespace eng
