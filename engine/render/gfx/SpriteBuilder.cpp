/*
 * Expands lines, particles and decals into unindexed triangles appended to one vertex list. Lines
 * and particles are turned towards the camera, while decals lie in the plane of their surface. The
 * functions keep no state, and earlier contents of the list stay as they are.
 */
#include "engine/render/gfx/SpriteBuilder.h"

#include <cmath>

namespace eng::gfx {

namespace {

// ax and ay are half edges, so the quad spans twice their length around c. Corners 0 to 3 run
// around the edge and split along the diagonal 0-2.
void Quad(std::vector<SpriteVertex>& out, Vector3 c, Vector3 ax, Vector3 ay, Color col) {
    Vector3 p[4] = {c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3})
        out.push_back({p[i].x, p[i].y, p[i].z, uv[i][0], uv[i][1], col.r, col.g, col.b, col.a});
}

}  // namespace

void SpriteBuilder::AppendLine(std::vector<SpriteVertex>& out, const LineStrip& line, Vector3 cameraPos) {
    const auto& pts = line.points;
    if (pts.size() < 2) return;
    float half = line.width * 0.5f;
    std::vector<Vector3> sides(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        // The direction at a point runs between its neighbours, so adjoining segments share one
        // side vector and meet without a gap. End points stand in for their missing neighbour.
        Vector3 a = pts[i == 0 ? 0 : i - 1], b = pts[i + 1 < pts.size() ? i + 1 : i];
        Vector3 t = (b - a).Normalized();
        Vector3 toCam = (cameraPos - pts[i]).Normalized();
        Vector3 s = Vector3::Cross(t, toCam).Normalized();
        // Seen end on, the line is parallel to the view direction and the cross product vanishes,
        // so world up supplies the side instead.
        if (s.SqrMagnitude() == 0) s = Vector3::Cross(t, Vector3::Up()).Normalized();
        sides[i] = s * half;
    }
    const Color c = line.color;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector3 p0 = pts[i] - sides[i], p1 = pts[i] + sides[i];
        Vector3 p2 = pts[i + 1] + sides[i + 1], p3 = pts[i + 1] - sides[i + 1];
        // v counts points, so a texture spans each segment once whatever its length.
        float v0 = static_cast<float>(i), v1 = static_cast<float>(i + 1);
        SpriteVertex q[4] = {{p0.x, p0.y, p0.z, 0, v0, c.r, c.g, c.b, c.a},
                             {p1.x, p1.y, p1.z, 1, v0, c.r, c.g, c.b, c.a},
                             {p2.x, p2.y, p2.z, 1, v1, c.r, c.g, c.b, c.a},
                             {p3.x, p3.y, p3.z, 0, v1, c.r, c.g, c.b, c.a}};
        for (int k : {0, 1, 2, 0, 2, 3}) out.push_back(q[k]);
    }
}

void SpriteBuilder::AppendParticle(std::vector<SpriteVertex>& out, const BillboardParticle& p, Vector3 right,
                                   Vector3 up) {
    float h = p.size * 0.5f;
    float a = p.rotation * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    // Rotating both axes together keeps them perpendicular; at 90 degrees ax becomes up and ay
    // becomes minus right.
    Vector3 ax = (right * c + up * s) * h, ay = (up * c - right * s) * h;
    Quad(out, p.position, ax, ay, p.color);
}

void SpriteBuilder::AppendDecal(std::vector<SpriteVertex>& out, const Decal& d) {
    Vector3 n = d.normal.Normalized();
    if (n.SqrMagnitude() == 0) n = Vector3::Up();
    // Up is nearly parallel to a normal this steep and would give a degenerate tangent, so another
    // reference takes over.
    Vector3 ref = std::fabs(n.y) < 0.99f ? Vector3::Up() : Vector3::Forward();
    Vector3 t = Vector3::Cross(ref, n).Normalized(), b = Vector3::Cross(n, t);
    float a = d.rotation * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    float h = d.size * 0.5f;
    Vector3 ax = (t * c + b * s) * h, ay = (b * c - t * s) * h;
    Quad(out, d.position + n * 0.01f, ax, ay, d.color);
}

void SpriteBuilder::AppendDecalTriangles(std::vector<SpriteVertex>& out,
                                         const std::vector<DecalTriangleVertex>& triangles) {
    for (const DecalTriangleVertex& v : triangles) {
        const Color& c = v.color;
        out.push_back({v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, c.r, c.g, c.b, c.a});
    }
}

}  // namespace eng::gfx
