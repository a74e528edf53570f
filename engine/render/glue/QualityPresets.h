#pragma once
// The four graphics presets and how they map onto the renderer's settings.

#include "engine/render/RenderSettings.h"
#include "engine_api/Graphics.h"

namespace eng {

inline constexpr int kQualityLevels = 4;

/// The preset of a quality level (0 ultra-low, 1 low, 2 high, 3 lowest); out-of-range levels are
/// clamped.
GraphicsPreset QualityPreset(int level);
/// Clamps a quality level to 0..3.
int ClampQualityLevel(int level);
/// Renderer settings for a preset (fog stays on: it costs one mix per pixel).
gfx::RenderSettings ToRenderSettings(const GraphicsPreset& preset);

}  // namespace eng
