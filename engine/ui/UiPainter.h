#pragma once
// Draws a laid-out interface and the immediate-mode calls into the open Dear ImGui frame. Does
// nothing when there is no ImGui context or no frame has been started (headless runs).

#include <vector>

#include "engine/ui/GuiCommand.h"
#include "engine/ui/UiLayout.h"
#include "engine_api/Widgets.h"

namespace eng {

/// Draws every visible element of `layout`, then the immediate-mode commands on top. `time` (real
/// seconds) blinks the caret of the `focused` field.
void PaintInterface(const UiLayout& layout, const std::vector<GuiCommand>& gui, Ref<InputField> focused,
                    double time);

}  // namespace eng
