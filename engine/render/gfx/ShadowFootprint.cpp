/*
 * Bounds, in pixels, the part of a receiver's box that the shadow map can reach. The light's
 * reach, the camera's near plane and the box become half-spaces in world space; triples of them
 * are intersected, and the corners that satisfy the whole set are projected and their extremes
 * rounded outwards. Input that yields no usable plane gives the full framebuffer, which costs time
 * but loses no shadow, while a volume without corners gives an empty rectangle.
 */
#include "engine/render/gfx/ShadowFootprint.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

namespace eng::gfx {

namespace {

// A half-space n . p + d >= 0 with |n| = 1, so that distances are in world units.
struct Plane {
    glm::dvec3 n;
    double d;
};

// Scales p to a unit normal, or returns false and adds nothing when the normal is almost zero. The
// array isn't bounds-checked: the caller adds at most 5 light planes, 1 camera plane and 6 box
// planes, exactly 12.
bool AddPlane(Plane* planes, int& count, const glm::dvec4& p) {
    double len = glm::length(glm::dvec3(p));
    if (len < 1e-12) return false;
    planes[count++] = {glm::dvec3(p) / len, p.w / len};
    return true;
}

// GLM indexes columns first, so a row is gathered across them; its dot product with (p, 1) is
// component r of the transformed point.
glm::dvec4 Row(const glm::dmat4& m, int r) {
    return {m[0][r], m[1][r], m[2][r], m[3][r]};
}

}  // namespace

ScreenRect ShadowFootprint(const glm::mat4& shadowClip, const glm::mat4& viewProj, const glm::mat4& model,
                           const glm::vec3& localLo, const glm::vec3& localHi, float margin, int width,
                           int height) {
    const ScreenRect all{0, 0, width, height};
    const glm::dmat4 light(shadowClip), view(viewProj), m(model);
    // A flattened model has no inverse to take box planes from.
    if (std::abs(glm::determinant(glm::dmat3(m))) < 1e-12) return all;
    const glm::dmat4 inv = glm::inverse(m);
    // The intersection of the map's reach, the receiver's box and the half-space in front of the
    // camera is a convex polytope; each of its corners lies on three of these planes.
    Plane planes[12];
    int count = 0;
    const glm::dvec4 l3 = Row(light, 3);
    bool ok = true;
    // Clip space keeps -w <= x <= w, hence w + x >= 0 and w - x >= 0, and likewise for y.
    for (int axis = 0; axis < 2; ++axis)
        for (double side : {1.0, -1.0}) ok = ok && AddPlane(planes, count, l3 + side * Row(light, axis));
    ok = ok && AddPlane(planes, count, l3 + Row(light, 2));
    if (!ok) return all;
    // Runs before the camera and box planes are added, so the margin widens just the light's
    // reach. With unit normals, x + 5 >= 0 and a margin of 0.5 admits x down to -5.5.
    for (int i = 0; i < count; ++i) planes[i].d += margin;
    ok = AddPlane(planes, count, Row(view, 3) + Row(view, 2));
    for (int axis = 0; axis < 3; ++axis) {
        // This row of the inverse gives the point's local coordinate on the axis, to be held
        // between localLo and localHi.
        glm::dvec4 r = Row(inv, axis);
        ok = ok && AddPlane(planes, count, r - glm::dvec4(0, 0, 0, localLo[axis]));
        ok = ok && AddPlane(planes, count, glm::dvec4(0, 0, 0, localHi[axis]) - r);
    }
    if (!ok) return all;

    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    bool any = false;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            for (int k = j + 1; k < count; ++k) {
                const Plane &a = planes[i], &b = planes[j], &c = planes[k];
                glm::dvec3 bc = glm::cross(b.n, c.n);
                double det = glm::dot(a.n, bc);
                // Planes that are nearly parallel, such as opposite faces of the box, share no
                // single point.
                if (std::abs(det) < 1e-9) continue;
                // Cramer's rule for n . p = -d: the planes x = 1, y = 2, z = 3 have d = -1, -2, -3
                // and give (1, 2, 3).
                glm::dvec3 p = (-a.d * bc - b.d * glm::cross(c.n, a.n) - c.d * glm::cross(a.n, b.n)) / det;
                // The corner is also tested against its own three planes, where rounding can leave
                // it slightly negative, so the slack grows with the coordinates.
                double tolerance = 1e-6 * (1.0 + std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}));
                bool inside = true;
                for (int q = 0; q < count && inside; ++q)
                    inside = glm::dot(planes[q].n, p) + planes[q].d >= -tolerance;
                if (!inside) continue;
                glm::dvec4 clip = view * glm::dvec4(p, 1.0);
                if (clip.w <= 1e-9) continue;  // on the camera's plane: only where the near plane is 0
                for (int e = 0; e < 2; ++e) {
                    double s = clip[e] / clip.w;
                    lo[e] = std::min(lo[e], s);
                    hi[e] = std::max(hi[e], s);
                }
                any = true;
            }
    if (!any) return {};
    // Whole pixels around the rectangle, one more on each side for rounding.
    auto toPixels = [](double ndc, int size) { return (ndc * 0.5 + 0.5) * size; };
    // At width 800, x from -0.5 to 0.25 spans pixels 200 to 500, widened to 199 and 501. The
    // limits of 2 lie beyond the screen edge at 1, so they cut off nothing visible.
    double x0 = std::floor(toPixels(std::max(lo[0], -2.0), width)) - 1;
    double x1 = std::ceil(toPixels(std::min(hi[0], 2.0), width)) + 1;
    double y0 = std::floor(toPixels(std::max(lo[1], -2.0), height)) - 1;
    double y1 = std::ceil(toPixels(std::min(hi[1], 2.0), height)) + 1;
    int ix0 = static_cast<int>(std::max(x0, 0.0)), iy0 = static_cast<int>(std::max(y0, 0.0));
    int ix1 = static_cast<int>(std::min(x1, static_cast<double>(width)));
    int iy1 = static_cast<int>(std::min(y1, static_cast<double>(height)));
    if (ix1 <= ix0 || iy1 <= iy0) return {};
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

}  // namespace eng::gfx
