#pragma once
// Draws a laid-out interface and the immediate-mode calls into the open Dear ImGui frame. Does
// nothing when there is no ImGui context or no frame has been started (headless runs).

#include <functional>
#include <vector>

#include "engine/ui/GuiCommand.h"
#include "engine/ui/UiLayout.h"
#include "engine_api/Widgets.h"

namespace eng {

/// Maps a texture to its handle in the drawing layer; null when it cannot be drawn.
using TextureHandles = std::function<void*(const Texture&)>;

/// Draws every visible element of `layout`, then the immediate-mode commands on top. `time` (real
/// seconds) blinks the caret of the `focused` field. Images with a texture are drawn as pictures
/// through `textures` (as plain panels without it).
void PaintInterface(const UiLayout& layout, const std::vector<GuiCommand>& gui, Ref<InputField> focused,
                    double time, const TextureHandles& textures = {});

}  // namespace eng
