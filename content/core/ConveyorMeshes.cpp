/*
 * Turns a centre line and a rectangular cross-section into either a drawable mesh or a list of
 * boxes. Both derive a travel direction, a horizontal side and an up square to the two. The mesh
 * route sets a four-corner ring at each path point and joins neighbouring rings with quads, so
 * segments share their joint corners; the box route treats each segment alone and lengthens it at
 * bends. No state is kept between calls.
 */
#include "content/core/ConveyorMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace content::conveyor {

using eng::Vector3;

Vector3 TangentAt(const std::vector<Vector3>& path, size_t i) {
    // An interior point uses the chord between its neighbours, an end point its single segment.
    // The path must not be empty.
    size_t a = i == 0 ? 0 : i - 1, b = i + 1 < path.size() ? i + 1 : i;
    return (path[b] - path[a]).Normalized();
}

Vector3 SideAt(const std::vector<Vector3>& path, size_t i) {
    Vector3 t = TangentAt(path, i);
    Vector3 s = Vector3::Cross(Vector3::Up(), t).Normalized();
    // A vertical tangent is parallel to up, so the cross product vanishes and a fixed side stands
    // in.
    return s.SqrMagnitude() > 0 ? s : Vector3::Right();
}

namespace {

// Adds a flat quad a-b-c-d (a loop) facing `out`.
void Quad(eng::MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 out, float u0, float u1) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    // Swapping b and d reverses the loop, so callers may list corners in either direction and the
    // winding still agrees with `out`.
    if (Vector3::Dot(n, out) < 0) std::swap(b, d);
    n = out.Normalized();
    // Taken before the pushes, so the indices stay right when the mesh already holds other quads.
    // Corners are not shared between quads, which keeps the normals flat.
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (Vector3 p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
    }
    m.uvs.insert(m.uvs.end(), {{0, u0}, {1, u0}, {1, u1}, {0, u1}});
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + k);
}

}  // namespace

void AppendSweep(eng::MeshData& m, const std::vector<Vector3>& path, Section s) {
    if (path.size() < 2) return;
    // Corners of the section at every point: left-bottom, right-bottom, right-top, left-top.
    std::vector<std::array<Vector3, 4>> rings(path.size());
    std::vector<Vector3> ups(path.size()), sides(path.size());
    std::vector<float> along(path.size(), 0);
    for (size_t i = 0; i < path.size(); ++i) {
        Vector3 t = TangentAt(path, i), side = SideAt(path, i);
        Vector3 up = Vector3::Cross(t, side).Normalized();
        ups[i] = up, sides[i] = side;
        Vector3 p = path[i];
        rings[i] = {p + side * s.left + up * s.bottom, p + side * s.right + up * s.bottom,
                    p + side * s.right + up * s.top, p + side * s.left + up * s.top};
        if (i > 0) along[i] = along[i - 1] + Vector3::Distance(path[i], path[i - 1]);
    }
    // Four sides per segment plus two caps: a 13-point corner gives 4 * 12 + 2 = 50 quads, or 200
    // vertices.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const auto& r0 = rings[i];
        const auto& r1 = rings[i + 1];
        Vector3 up = (ups[i] + ups[i + 1]).Normalized(), side = (sides[i] + sides[i + 1]).Normalized();
        float u0 = along[i], u1 = along[i + 1];
        Quad(m, r0[3], r0[2], r1[2], r1[3], up, u0, u1);     // top
        Quad(m, r0[0], r0[1], r1[1], r1[0], -up, u0, u1);    // bottom
        Quad(m, r0[1], r0[2], r1[2], r1[1], side, u0, u1);   // right
        Quad(m, r0[0], r0[3], r1[3], r1[0], -side, u0, u1);  // left
    }
    Vector3 t0 = TangentAt(path, 0), t1 = TangentAt(path, path.size() - 1);
    const auto& first = rings.front();
    const auto& last = rings.back();
    Quad(m, first[0], first[1], first[2], first[3], -t0, 0, 1);
    Quad(m, last[0], last[1], last[2], last[3], t1, 0, 1);
}

std::vector<SweptBox> SweepBoxes(const std::vector<Vector3>& path, Section s) {
    std::vector<SweptBox> boxes;
    if (path.size() < 2) return boxes;
    const float reach = std::max(std::fabs(s.left), std::fabs(s.right));
    // How far past joint i a box along a neighbouring segment must run: the sweep's end faces there
    // bisect the bend, so its outer edge lies reach * tan(half the bend) beyond the joint.
    auto overrun = [&](size_t i) {
        if (i == 0 || i + 1 >= path.size()) return 0.0f;
        Vector3 a = (path[i] - path[i - 1]).Normalized(), b = (path[i + 1] - path[i]).Normalized();
        // Rounding can push the dot product just past 1, where acos would return NaN.
        float cosBend = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
        return reach * std::tan(0.5f * std::acos(cosBend));
    };
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vector3 t = path[i + 1] - path[i];
        float length = t.Magnitude();
        // Skipping repeated points avoids dividing by zero, so there can be fewer boxes than
        // segments.
        if (length <= 0) continue;
        t = t * (1.0f / length);
        Vector3 side = Vector3::Cross(Vector3::Up(), t).Normalized();
        if (side.SqrMagnitude() == 0) side = Vector3::Right();
        Vector3 up = Vector3::Cross(t, side).Normalized();
        float before = overrun(i), after = overrun(i + 1);
        // The centre shifts by half the difference so that each end gets its own overrun. With
        // reach 1.1 and a 7.5 degree bend only at the far end, `after` is about 0.072 and the
        // centre moves 0.036 forward, leaving the near face in place.
        Vector3 mid = (path[i] + path[i + 1]) * 0.5f + t * (0.5f * (after - before));
        boxes.push_back(
            {mid + side * (0.5f * (s.left + s.right)) + up * (0.5f * (s.bottom + s.top)),
             eng::Quaternion::LookRotation(t, up),
             {std::fabs(s.right - s.left), std::fabs(s.top - s.bottom), length + before + after}});
    }
    return boxes;
}

eng::Mesh SweepMesh(const std::vector<Vector3>& path, const std::vector<Section>& sections) {
    auto m = std::make_shared<eng::MeshData>();
    for (const Section& s : sections) AppendSweep(*m, path, s);
    // Bounds must wait until all sections are in. A path under two points yields an empty mesh,
    // not null.
    m->ComputeBounds();
    return m;
}

}  // namespace content::conveyor
