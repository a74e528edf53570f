/*
 * Looks up one of four fixed bundles of graphics costs by level and copies the renderer's share of
 * it into the renderer's own settings. A level passes through the clamp before it indexes the
 * table, so a lookup cannot run past either end. The effect detail and particle budget stay in the
 * preset and are not carried into the render settings.
 */
#include "engine/render/glue/QualityPresets.h"

namespace eng {

int ClampQualityLevel(int level) {
    // Below range gives 0 and above range gives the last index: -2 becomes 0 and 9 becomes 3. As
    // row 3 is the cheapest, too high a level yields the lowest quality, not the richest.
    return level < 0 ? 0 : (level >= kQualityLevels ? kQualityLevels - 1 : level);
}

GraphicsPreset QualityPreset(int level) {
    // Ordered by index, not by cost: 3 is the cheapest, 2 the richest.
    static constexpr GraphicsPreset kPresets[kQualityLevels] = {
        {.shadowResolution = 512,
         .msaaSamples = 0,
         .renderScale = 0.75f,
         .softShadows = false,
         .effectDetail = 0.6f,
         .particleBudget = 1500},
        {.shadowResolution = 1024,
         .msaaSamples = 0,
         .renderScale = 1.0f,
         .softShadows = false,
         .effectDetail = 1.0f,
         .particleBudget = 3000},
        {.shadowResolution = 2048,
         .msaaSamples = 4,
         .renderScale = 1.0f,
         .softShadows = true,
         .effectDetail = 1.4f,
         .particleBudget = 6000},
        {.shadowResolution = 0,
         .msaaSamples = 0,
         .renderScale = 0.5f,
         .softShadows = false,
         .effectDetail = 0.4f,
         .particleBudget = 800},
    };
    return kPresets[ClampQualityLevel(level)];
}

gfx::RenderSettings ToRenderSettings(const GraphicsPreset& preset) {
    gfx::RenderSettings s;
    s.renderScale = preset.renderScale;
    s.msaaSamples = preset.msaaSamples;
    s.shadowResolution = preset.shadowResolution;
    s.softShadows = preset.softShadows;
    s.fog = true;
    return s;
}

}  // namespace eng
