#include "engine/render/gfx/ShadowVolume.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng::gfx {

namespace {

/// Depth towards the light kept for casters outside the view whose shadows reach into it.
constexpr float kCasterReach = 80.0f;
/// Smallest map edge in world units (a lone small caster still gets a sensible texel size).
constexpr float kMinSide = 8.0f;
/// Depth range steps, so the depth scale only changes when the casters move a lot.
constexpr float kDepthStep = 4.0f;
/// The finest texel worth drawing, in world units: 16 to a unit cube's edge.
constexpr float kFinestTexel = 1.0f / 16.0f;
/// The used square's edge is a multiple of this many texels.
constexpr int kTexelStep = 32;
/// The steps in which the square's side grows: 2^(1/4), about 19%.
const float kStep = std::exp2(0.25f);

}  // namespace

glm::mat4 ShadowVolume::ViewProjection() const {
    return glm::orthoLH_NO(lo.x, hi.x, lo.y, hi.y, lo.z, hi.z) * view;
}

glm::mat4 ShadowVolume::LookupMatrix(int mapSize) const {
    // Maps the square's clip range [-1, 1] onto [-1, 2f - 1], f being the part of the map it fills.
    float f = static_cast<float>(texels) / static_cast<float>(std::max(mapSize, 1));
    glm::mat4 s(1.0f);
    s[0][0] = s[1][1] = f;
    s[3][0] = s[3][1] = f - 1.0f;
    return s * ViewProjection();
}

TexelRect ShadowVolume::Footprint(const glm::vec3& c, float radius) const {
    float perTexel = static_cast<float>(texels) / std::max(hi.x - lo.x, 1e-6f);
    float last = static_cast<float>(texels);
    // Clamped as floats, so that a caster far outside the square cannot overflow an int.
    auto lower = [&](float v) {
        return static_cast<int>(std::clamp(std::floor(v * perTexel) - 1.0f, 0.0f, last));
    };
    auto upper = [&](float v) {
        return static_cast<int>(std::clamp(std::ceil(v * perTexel) + 1.0f, 0.0f, last));
    };
    return {lower(c.x - radius - lo.x), lower(c.y - radius - lo.y), upper(c.x + radius - lo.x),
            upper(c.y + radius - lo.y)};
}

void CasterBounds::Add(const glm::mat4& lightView, const glm::vec3& centre, float radius) {
    AddInLightView(glm::vec3(lightView * glm::vec4(centre, 1.0f)), radius);
}

void CasterBounds::AddInLightView(const glm::vec3& c, float radius) {
    lo = glm::min(lo, c - radius);
    hi = glm::max(hi, c + radius);
}

ShadowVolume ViewShadowVolume(const CameraView& cam, Vector3 lightDirection, float shadowDistance) {
    float dist = std::min(shadowDistance, cam.farClip);
    float tanY = std::tan(std::clamp(cam.fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
    float aspect = static_cast<float>(std::max(cam.viewportWidth, 1)) / std::max(cam.viewportHeight, 1);
    float tanX = tanY * aspect;
    float farHalfDiag = dist * std::sqrt(tanX * tanX + tanY * tanY);
    // Centre along the view axis that balances near and far corners of the slice.
    float along = std::min(dist, 0.5f * dist * (1.0f + tanX * tanX + tanY * tanY));
    float radius = std::sqrt((dist - along) * (dist - along) + farHalfDiag * farHalfDiag);
    radius = std::max(radius, along);
    Vector3 fwd = cam.rotation.Normalized() * Vector3::Forward();
    Vector3 centre = cam.position + fwd * along;
    Vector3 l = lightDirection.SqrMagnitude() > 0 ? lightDirection.Normalized() : Vector3::Down();
    glm::vec3 lg{l.x, l.y, l.z};
    glm::vec3 up = std::fabs(l.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    ShadowVolume v;
    v.view = glm::lookAtLH(glm::vec3(0.0f), lg, up);
    glm::vec3 c = glm::vec3(v.view * glm::vec4(centre.x, centre.y, centre.z, 1.0f));
    v.lo = c - glm::vec3(radius, radius, radius + kCasterReach);
    v.hi = c + glm::vec3(radius);
    return v;
}

namespace {

/// The map's square around the box [lo, hi] (light view space, inside `view`), its side grown by
/// `sideScale` and its depth range by `depthSlack` on either side before rounding.
ShadowVolume FitBox(const ShadowVolume& view, glm::vec3 lo, glm::vec3 hi, int mapSize, float sideScale,
                    float depthSlack) {
    ShadowVolume v = view;
    float side = std::max({hi.x - lo.x, hi.y - lo.y, kMinSide}) * sideScale;
    // Round up to 2^(k/4), then leave a texel to spare on every side for the snapping below.
    side = std::exp2(std::ceil(std::log2(side) * 4.0f) / 4.0f);
    int texels = std::min(mapSize, (static_cast<int>(std::ceil(side / kFinestTexel)) + kTexelStep - 1) /
                                       kTexelStep * kTexelStep);
    texels = std::max(texels, std::min(mapSize, kTexelStep));
    float res = static_cast<float>(texels);
    side = std::min(side * res / (res - 2.0f), view.hi.x - view.lo.x);
    float texel = side / res;
    v.texels = texels;
    glm::vec2 centre = (glm::vec2(lo) + glm::vec2(hi)) * 0.5f;
    glm::vec2 corner = glm::floor((centre - side * 0.5f) / texel) * texel;
    v.lo.x = corner.x, v.lo.y = corner.y;
    v.hi.x = corner.x + side, v.hi.y = corner.y + side;
    v.lo.z = std::floor((lo.z - depthSlack) / kDepthStep) * kDepthStep;
    v.hi.z = std::ceil((hi.z + depthSlack) / kDepthStep) * kDepthStep;
    return v;
}

bool Contains(const ShadowVolume& v, const glm::vec3& lo, const glm::vec3& hi) {
    return glm::all(glm::greaterThanEqual(lo, v.lo)) && glm::all(glm::lessThanEqual(hi, v.hi));
}

float Side(const ShadowVolume& v) {
    return v.hi.x - v.lo.x;
}

}  // namespace

ShadowVolume FitShadowVolume(const ShadowVolume& view, const CasterBounds& casters, int mapSize,
                             float& texelWorld, const ShadowVolume* previous) {
    glm::vec3 lo = view.lo, hi = view.hi;
    if (!casters.Empty()) {
        lo = glm::max(view.lo, casters.lo);
        hi = glm::min(view.hi, casters.hi);
        if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) lo = view.lo, hi = view.hi;
    }
    ShadowVolume v = FitBox(view, lo, hi, mapSize, 1.0f, 0.0f);
    if (previous && previous->texels > 0 && previous->view == view.view) {
        if (!Contains(*previous, lo, hi)) {
            // Casters left the last square. When they did so in the frame before as well (something
            // flies outwards) the new one takes a step more room, so that the next frames' moves
            // stay inside it and redraw only in part; a single step out (a cube knocked up a
            // little) gets a tight fit, which the next frames keep.
            if (previous->grown) v = FitBox(view, lo, hi, mapSize, kStep, kDepthStep);
            v.grown = true;
        } else if (Side(*previous) <= Side(v) * kStep * kStep * 1.001f) {
            // Still inside and not much too large: keep it, so that the map stays as it is apart
            // from the casters that moved (a falling cube shrinks the bounds every frame).
            v = *previous;
            v.grown = false;
        }
    }
    texelWorld = Side(v) / static_cast<float>(std::max(v.texels, 1));
    return v;
}

}  // namespace eng::gfx
