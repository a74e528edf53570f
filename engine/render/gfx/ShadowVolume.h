#pragma once
// Internal: the box in the directional light's view that the shadow map covers. It starts as a box
// around the part of the camera's view that gets shadows and shrinks to the casters inside it, so
// the map's texels go where shadows can fall.

#include <glm/glm.hpp>

#include "engine/render/CameraView.h"
#include "engine/render/gfx/ShadowMapChanges.h"
#include "engine_api/Math.h"

namespace eng::gfx {

/// An axis-aligned box in light view space (x right, y up, z along the light's travel).
struct ShadowVolume {
    glm::mat4 view{1.0f};  ///< world to light view: a pure rotation, the same wherever the camera is
    glm::vec3 lo{0.0f}, hi{0.0f};
    int texels = 0;      ///< edge of the map's corner square that the box is drawn into (the viewport)
    bool grown = false;  ///< fitted anew because casters left the previous frame's box

    /// World to the clip space of the `texels` square the shadow pass draws into.
    glm::mat4 ViewProjection() const;
    /// World to the clip space of the whole `mapSize` map, for looking the square up: its
    /// x and y, halved and shifted by one half, are texture coordinates.
    glm::mat4 LookupMatrix(int mapSize) const;
    /// The texels of the square that a bounding sphere (centre in light view space) can touch,
    /// with a texel to spare on every side.
    TexelRect Footprint(const glm::vec3& centre, float radius) const;
};

/// Grows a light-space box by caster bounding spheres.
struct CasterBounds {
    glm::vec3 lo{1e30f}, hi{-1e30f};
    bool Empty() const { return lo.x > hi.x; }
    void Add(const glm::mat4& lightView, const glm::vec3& centre, float radius);
    /// As Add, for a centre already in light view space.
    void AddInLightView(const glm::vec3& centre, float radius);
};

/// The box around the camera's view up to `shadowDistance`, with room towards the light for casters
/// outside the view whose shadows fall into it.
ShadowVolume ViewShadowVolume(const CameraView& camera, Vector3 lightDirection, float shadowDistance);

/// `view` shrunk to the casters' bounds, its size rounded up to steps of about 19% and its corner
/// snapped to whole texels, so shadow edges neither crawl nor swim while the camera or the casters
/// move a little. A box small enough for texels finer than 1/16 unit takes only a corner square of
/// the map, at that texel size: sharp enough, and fewer texels to draw. A larger map only sharpens
/// the shadows of wide scenes.
/// `texelWorld` receives the world size of one texel.
/// With `previous` (the last frame's fit for the same light and map size) the fit holds still while
/// the casters stay inside it and it is at most two steps too large, and grows when they leave it
/// (a step more than needed when they left it the frame before too): while things move the map
/// keeps its place and only the moved casters' texels are redrawn.
ShadowVolume FitShadowVolume(const ShadowVolume& view, const CasterBounds& casters, int mapSize,
                             float& texelWorld, const ShadowVolume* previous = nullptr);

}  // namespace eng::gfx
