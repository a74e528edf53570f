#include "engine/render/gfx/ScreenCover.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::gfx {

namespace {

double Cross(const glm::dvec2& o, const glm::dvec2& a, const glm::dvec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull, counter-clockwise (monotone chain).
std::vector<glm::dvec2> Hull(std::vector<glm::dvec2> p) {
    std::sort(p.begin(), p.end(), [](const glm::dvec2& a, const glm::dvec2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    if (p.size() < 3) return p;
    std::vector<glm::dvec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

// True when `q` lies inside the counter-clockwise hull by at least `margin`.
bool Inside(const std::vector<glm::dvec2>& hull, const glm::dvec2& q, double margin) {
    for (size_t i = 0; i < hull.size(); ++i) {
        const glm::dvec2& a = hull[i];
        const glm::dvec2& b = hull[(i + 1) % hull.size()];
        if (Cross(a, b, q) < margin * glm::length(b - a)) return false;
    }
    return true;
}

}  // namespace

BoxFill ClassifyBoxFill(const glm::vec3* positions, const unsigned* indices, size_t indexCount,
                        const glm::vec3& lo, const glm::vec3& hi, glm::vec3& frontAxis) {
    const glm::vec3 size = hi - lo;
    const float extent = std::max({size.x, size.y, size.z});
    if (extent <= 0 || indexCount < 3) return BoxFill::None;
    const float eps = extent * 1e-5f;
    int flatAxis = -1;
    for (int a = 0; a < 3; ++a)
        if (size[a] <= eps) {
            if (flatAxis >= 0) return BoxFill::None;  // a line or a point
            flatAxis = a;
        }
    // Area of each face (axis, low or high side) covered by triangles lying in it.
    double area[3][2] = {};
    double facing[3][2] = {};  // summed winding normal along the face's axis
    for (size_t t = 0; t + 2 < indexCount; t += 3) {
        const glm::vec3 &p0 = positions[indices[t]], &p1 = positions[indices[t + 1]],
                        &p2 = positions[indices[t + 2]];
        bool placed = false;
        for (int a = 0; a < 3 && !placed; ++a)
            for (int side = 0; side < 2 && !placed; ++side) {
                float plane = side ? hi[a] : lo[a];
                if (std::abs(p0[a] - plane) > eps || std::abs(p1[a] - plane) > eps ||
                    std::abs(p2[a] - plane) > eps)
                    continue;
                glm::dvec3 n = glm::cross(glm::dvec3(p1 - p0), glm::dvec3(p2 - p0));
                area[a][side] += glm::length(n) * 0.5;
                facing[a][side] += n[a];
                placed = true;
            }
        if (!placed) return BoxFill::None;
    }
    auto fullyCovered = [&](int a, int side) {
        double face = static_cast<double>(size[(a + 1) % 3]) * size[(a + 2) % 3];
        return face > 0 && std::abs(area[a][side] - face) <= face * 1e-3;
    };
    if (flatAxis >= 0) {
        // Every triangle of a flat mesh lies on both of the flat axis's planes; the low side holds them.
        if (!fullyCovered(flatAxis, 0) || std::abs(facing[flatAxis][0]) < area[flatAxis][0] * 2 * 0.999)
            return BoxFill::None;  // not covered once, or wound both ways
        frontAxis = glm::vec3(0);
        frontAxis[flatAxis] = facing[flatAxis][0] > 0 ? 1.0f : -1.0f;
        return BoxFill::FlatFront;
    }
    for (int a = 0; a < 3; ++a)
        for (int side = 0; side < 2; ++side)
            if (!fullyCovered(a, side) || (facing[a][side] > 0) != (side == 1)) return BoxFill::None;
    return BoxFill::Closed;
}

int CoveredBottomRows(const glm::mat4& viewProj, const glm::vec3& camera, const glm::mat4& model,
                      BoxFill fill, const glm::vec3& frontAxis, const glm::vec3& lo, const glm::vec3& hi,
                      int width, int height) {
    if (fill == BoxFill::None || width <= 0 || height <= 0) return 0;
    const glm::dmat4 m(model);
    const double det = glm::determinant(glm::dmat3(m));
    if (std::abs(det) < 1e-12) return 0;
    // Where the camera stands relative to the box: outside a closed box, in front of a flat face
    // (a mirroring transform turns the face's winding, and so its front, round).
    const glm::dvec3 local = glm::dvec3(glm::inverse(m) * glm::dvec4(glm::dvec3(camera), 1.0));
    const double margin = 1e-4 * (1.0 + glm::length(glm::dvec3(hi - lo)));
    if (fill == BoxFill::Closed) {
        bool inside = true;
        for (int a = 0; a < 3; ++a) inside = inside && local[a] > lo[a] - margin && local[a] < hi[a] + margin;
        if (inside) return 0;
    } else {
        double side = glm::dot(local - glm::dvec3(lo), glm::dvec3(frontAxis)) * (det < 0 ? -1.0 : 1.0);
        if (side <= margin) return 0;
    }
    // The box's faces clipped to the near and far planes, projected: their hull is what it hides.
    const glm::dmat4 clip = glm::dmat4(viewProj) * m;
    std::vector<glm::dvec2> points;
    for (int a = 0; a < 3; ++a)
        for (int side = 0; side < 2; ++side) {
            const int u = (a + 1) % 3, v = (a + 2) % 3;
            std::vector<glm::dvec4> poly;
            for (int k = 0; k < 4; ++k) {
                glm::dvec3 p;
                p[a] = side ? hi[a] : lo[a];
                p[u] = (k == 1 || k == 2) ? hi[u] : lo[u];
                p[v] = k >= 2 ? hi[v] : lo[v];
                poly.push_back(clip * glm::dvec4(p, 1.0));
            }
            for (double sign : {1.0, -1.0}) {  // z + w >= 0 (near), w - z >= 0 (far)
                std::vector<glm::dvec4> kept;
                for (size_t i = 0; i < poly.size(); ++i) {
                    const glm::dvec4 &p = poly[i], &q = poly[(i + 1) % poly.size()];
                    double dp = p.w + sign * p.z, dq = q.w + sign * q.z;
                    if (dp >= 0) kept.push_back(p);
                    if ((dp >= 0) != (dq >= 0)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
                }
                poly.swap(kept);
            }
            for (const glm::dvec4& p : poly)
                if (p.w > 1e-9) points.emplace_back(p.x / p.w, p.y / p.w);
        }
    const std::vector<glm::dvec2> hull = Hull(points);
    if (hull.size() < 3) return 0;
    // Rows count only when hidden by two pixels' margin at both screen edges; the hidden rows from
    // the bottom are an interval, as the hull is convex.
    const double pixel = 2.0 / height, edge = 4.0 / std::min(width, height);
    if (!Inside(hull, {-1.0, -1.0}, edge) || !Inside(hull, {1.0, -1.0}, edge)) return 0;
    double below = -1.0, above = 1.0 + pixel;
    if (Inside(hull, {-1.0, 1.0}, edge) && Inside(hull, {1.0, 1.0}, edge)) return height;
    for (int i = 0; i < 24; ++i) {
        double y = 0.5 * (below + above);
        (Inside(hull, {-1.0, y}, edge) && Inside(hull, {1.0, y}, edge) ? below : above) = y;
    }
    int rows = static_cast<int>(std::floor((below * 0.5 + 0.5) * height)) - 2;
    return std::clamp(rows, 0, height);
}

}  // namespace eng::gfx
