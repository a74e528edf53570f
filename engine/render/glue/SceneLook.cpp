#include "engine/render/glue/SceneLook.h"

namespace eng {

gfx::DirectionalLight DefaultLight(SkyKind sky) {
    gfx::DirectionalLight l;
    if (sky == SkyKind::Night) {
        // The moon stands high on the left, opposite the day's sun, so night shadows fall the other way.
        l.direction = Vector3{0.5f, -0.72f, 0.45f}.Normalized();
        l.color = {0.55f, 0.66f, 1.0f};
        l.intensity = 0.42f;
        l.shadowStrength = 0.75f;
    } else {
        l.direction = Vector3{-0.45f, -0.75f, 0.5f}.Normalized();
        l.color = {1.0f, 0.95f, 0.86f};
        l.intensity = 0.9f;
        l.shadowStrength = 0.8f;
    }
    return l;
}

gfx::AmbientLight AmbientFor(const SceneLook& look) {
    gfx::AmbientLight a;
    if (look.ambient) {
        Color c = *look.ambient;
        a.sky = c;
        a.ground = {c.r * 0.62f, c.g * 0.56f, c.b * 0.5f};
        a.intensity = 1.0f;
    } else if (look.sky == SkyKind::Night) {
        a.sky = {0.20f, 0.25f, 0.42f};
        a.ground = {0.08f, 0.08f, 0.10f};
        a.intensity = 1.0f;
    }
    return a;  // day: the renderer's blue-above, warm-below default
}

Color AmbientColorOf(const SceneLook& look) {
    if (look.ambient) return *look.ambient;
    gfx::AmbientLight a = AmbientFor(look);
    return {a.sky.r * a.intensity, a.sky.g * a.intensity, a.sky.b * a.intensity, 1};
}

gfx::FogSettings FogFor(SkyKind sky) {
    // The haze takes the colour of the sky at the horizon (see the sky shader), so the ground fades
    // into the sky without a seam; it thickens from 45 units and is complete at 260.
    gfx::FogSettings f;
    f.enabled = true;
    f.start = 45.0f;
    f.end = 260.0f;
    f.color = sky == SkyKind::Night ? Color{0.06f, 0.08f, 0.16f} : Color{0.72f, 0.84f, 0.96f};
    return f;
}

}  // namespace eng
