#include "engine/render/glue/DecalGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

// Clips a convex polygon against the plane sign * p[axis] <= limit.
void ClipAgainst(std::vector<Vector3>& poly, std::vector<Vector3>& scratch, int axis, float sign,
                 float limit) {
    scratch.clear();
    auto dist = [&](const Vector3& p) {
        float v = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
        return sign * v - limit;
    };
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector3& a = poly[i];
        const Vector3& b = poly[(i + 1) % poly.size()];
        float da = dist(a), db = dist(b);
        if (da <= 0) scratch.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) scratch.push_back(a + (b - a) * (da / (da - db)));
    }
    poly.swap(scratch);
}

}  // namespace

size_t ProjectDecal(const MeshData& mesh, const Matrix4x4& meshToWorld, const DecalBox& box,
                    std::vector<DecalVertex>& out) {
    const Quaternion toBox = box.rotation.Inverse();
    const Vector3 h = box.halfExtents;
    if (h.x <= 0 || h.y <= 0 || h.z <= 0) return 0;
    std::vector<Vector3> local(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        local[i] = toBox * (meshToWorld.MultiplyPoint(mesh.positions[i]) - box.position);

    size_t added = 0;
    std::vector<Vector3> poly, scratch;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (out.size() + 3 > kDecalMaxVertices) break;
        uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        if (i0 >= local.size() || i1 >= local.size() || i2 >= local.size()) continue;
        const Vector3 a = local[i0], b = local[i1], c = local[i2];
        // Quick reject: the triangle's bounds miss the box.
        Vector3 lo{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})};
        Vector3 hi{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z})};
        if (lo.x > h.x || hi.x < -h.x || lo.y > h.y || hi.y < -h.y || lo.z > h.z || hi.z < -h.z) continue;
        // Outward normal (triangles wind so that Cross(b - a, c - a) points out of the surface); a face
        // that receives the mark looks back at the projector, along -z.
        Vector3 n = Vector3::Cross(b - a, c - a);
        float len = n.Magnitude();
        if (len <= 0) continue;
        float facing = -n.z / len;
        if (facing < kDecalMinFacing) continue;
        poly.assign({a, b, c});
        for (int axis = 0; axis < 3 && poly.size() >= 3; ++axis) {
            float limit = axis == 0 ? h.x : axis == 1 ? h.y : h.z;
            ClipAgainst(poly, scratch, axis, 1, limit);
            if (poly.size() >= 3) ClipAgainst(poly, scratch, axis, -1, limit);
        }
        if (poly.size() < 3) continue;
        float alpha = std::clamp((facing - kDecalMinFacing) / 0.35f, 0.0f, 1.0f);
        // Lifted a little towards the projector so that the mark never fights the surface for depth.
        Vector3 lift{0, 0, -0.01f};
        auto vertex = [&](const Vector3& p) {
            return DecalVertex{p + lift, {p.x / (2 * h.x) + 0.5f, p.y / (2 * h.y) + 0.5f}, alpha};
        };
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
            if (out.size() + 3 > kDecalMaxVertices) break;
            out.push_back(vertex(poly[0]));
            out.push_back(vertex(poly[k]));
            out.push_back(vertex(poly[k + 1]));
            ++added;
        }
    }
    return added;
}

}  // namespace eng
