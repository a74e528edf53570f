#pragma once
// Scene-wide look: the sky, the ambient light and the stand-in sun or moon used when a scene has no
// light of its own. Day: a warm soft sun, a blue hemisphere above and a warm ground below, light
// haze. Night: a cool dim moon, a dark blue hemisphere, dark haze.

#include <optional>

#include "engine/render/RenderList.h"
#include "engine_api/Graphics.h"

namespace eng {

/// What the scene chose; unset parts follow the sky.
struct SceneLook {
    SkyKind sky = SkyKind::Day;
    /// Set through Graphics::SetAmbientLight; otherwise the sky's own ambient.
    std::optional<Color> ambient;
};

/// The sun (day) or moon (night) used when no directional light is in the scene.
gfx::DirectionalLight DefaultLight(SkyKind sky);
/// The hemispheric ambient of the look: the sky's own, or the chosen colour above a darker ground.
gfx::AmbientLight AmbientFor(const SceneLook& look);
/// The colour Graphics::ambientLight reports: the chosen one, or the sky's upper hemisphere as lit.
Color AmbientColorOf(const SceneLook& look);
/// Distance haze matching the sky's horizon.
gfx::FogSettings FogFor(SkyKind sky);

}  // namespace eng
