#pragma once
// Internal: where on screen a large receiver (a floor, a wall) can be darkened by the shadow map,
// so that its pixels outside that rectangle are drawn without shadow lookups. On a CPU rasteriser a
// masked-off branch costs as much as the work it skips; a scissored draw does not.

#include <glm/glm.hpp>

namespace eng::gfx {

/// A rectangle of the framebuffer in GL window coordinates (origin bottom-left), in pixels.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Covers(int width, int height) const { return x <= 0 && y <= 0 && x + w >= width && y + h >= height; }
};

/// The screen rectangle, within a `width` x `height` framebuffer, holding every pixel of the box
/// [`localLo`, `localHi`] under `model` that lies inside the shadow map's reach: the light-space box
/// `shadowClip` maps onto x, y in [-1, 1] and everything behind its near plane (z >= -1), since the
/// lookup clamps the reference depth), widened by `margin` world units for filter taps and normal
/// offsets. Empty when the receiver is out of the map's reach or behind the camera.
ScreenRect ShadowFootprint(const glm::mat4& shadowClip, const glm::mat4& viewProj, const glm::mat4& model,
                           const glm::vec3& localLo, const glm::vec3& localHi, float margin, int width,
                           int height);

}  // namespace eng::gfx
