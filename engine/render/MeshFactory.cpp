/*
 * Generates primitive meshes centred on the origin and merges meshes together. Round shapes
 * describe a profile of radius and height that Lathe turns about the Y axis; Box and Wedge pass
 * flat polygons to AddFace; Plane lays out its own grid. Corners are duplicated wherever a hard
 * edge or a separate texture mapping is needed. Append then bakes a transform into a copy of one
 * mesh and adds it to another.
 */
#include "engine/render/MeshFactory.h"

#include <cmath>

namespace eng::gfx {

namespace {

// One point of a profile revolved about the Y axis: radius, height, outward normal in (r, y), v.
struct ProfilePoint {
    float r, y, nr, ny, v;
};

// Revolves each strip of profile points about Y; consecutive points of a strip form one ring band.
MeshData Lathe(const std::vector<std::vector<ProfilePoint>>& strips, int slices) {
    // Fewer than three slices could not enclose a volume.
    slices = std::max(slices, 3);
    MeshData m;
    for (const auto& strip : strips) {
        // Each strip gets its own vertices, so two strips meeting at the same rim can have
        // different normals there.
        uint32_t base = static_cast<uint32_t>(m.positions.size());
        for (const ProfilePoint& p : strip) {
            // The last column repeats the first position with u = 1 instead of 0; sharing one
            // vertex would squeeze the whole texture backwards into the last slice.
            for (int j = 0; j <= slices; ++j) {
                float u = static_cast<float>(j) / static_cast<float>(slices);
                float phi = u * 2.0f * kPi;
                float c = std::cos(phi), s = std::sin(phi);
                m.positions.push_back({p.r * c, p.y, p.r * s});
                m.normals.push_back(Vector3{p.nr * c, p.ny, p.nr * s}.Normalized());
                m.uvs.push_back({u, p.v});
            }
        }
        uint32_t ring = static_cast<uint32_t>(slices + 1);
        for (size_t k = 0; k + 1 < strip.size(); ++k) {
            for (uint32_t j = 0; j < static_cast<uint32_t>(slices); ++j) {
                // With 3 slices a ring has 4 vertices, so the first quad is a=0, b=4, c=5, d=1.
                // The winding faces outwards only if the profile runs from the bottom of the axis
                // outwards, up and back to the axis at the top. Where a ring has radius 0, one
                // triangle of each quad has no area.
                uint32_t a = base + static_cast<uint32_t>(k) * ring + j;
                uint32_t b = a + ring, c = b + 1, d = a + 1;
                m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
            }
        }
    }
    return m;
}

// Adds a flat convex polygon; flips it so that its normal points away from `centre`.
void AddFace(MeshData& m, std::initializer_list<Vector3> pts, Vector3 centre) {
    std::vector<Vector3> p(pts);
    // The first three points must not lie on one line, since they alone determine the face normal.
    Vector3 n = Vector3::Cross(p[1] - p[0], p[2] - p[0]).Normalized();
    Vector3 mid;
    for (const Vector3& q : p) mid += q;
    mid = mid / static_cast<float>(p.size());
    if (Vector3::Dot(n, mid - centre) < 0) {
        // Done before the UV axes are computed, because reversing changes which points are p[0]
        // and p[1].
        std::reverse(p.begin(), p.end());
        n = -n;
    }
    // Planar UVs from the face's own axes, so textures sit square on every face.
    Vector3 ua = (p[1] - p[0]).Normalized();
    Vector3 va = Vector3::Cross(n, ua);
    float umin = 1e9f, umax = -1e9f, vmin = 1e9f, vmax = -1e9f;
    for (const Vector3& q : p) {
        float u = Vector3::Dot(q - p[0], ua), v = Vector3::Dot(q - p[0], va);
        umin = std::min(umin, u), umax = std::max(umax, u), vmin = std::min(vmin, v),
        vmax = std::max(vmax, v);
    }
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (const Vector3& q : p) {
        float u = Vector3::Dot(q - p[0], ua), v = Vector3::Dot(q - p[0], va);
        m.positions.push_back(q);
        m.normals.push_back(n);
        // Stretches the face's extent to 0..1 on both axes; the lower limit avoids dividing by
        // zero on a face without extent.
        m.uvs.push_back(
            {(u - umin) / std::max(umax - umin, 1e-6f), (v - vmin) / std::max(vmax - vmin, 1e-6f)});
    }
    // A fan around the first point, valid because the polygon is convex: four points give (0, 1,
    // 2) and (0, 2, 3).
    for (uint32_t i = 1; i + 1 < p.size(); ++i)
        m.indices.insert(m.indices.end(), {base, base + i, base + i + 1});
}

}  // namespace

MeshData MeshFactory::Box(Vector3 size) {
    MeshData m;
    Vector3 h = size * 0.5f;
    // Takes corners as signs and scales them by the half size. Points need only go round each face
    // in order, as AddFace settles which way it looks.
    auto P = [&](float x, float y, float z) { return Vector3{x * h.x, y * h.y, z * h.z}; };
    Vector3 c{};
    AddFace(m, {P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1)}, c);
    AddFace(m, {P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1)}, c);
    AddFace(m, {P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1)}, c);
    AddFace(m, {P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1)}, c);
    AddFace(m, {P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), P(-1, 1, -1)}, c);
    AddFace(m, {P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1)}, c);
    return m;
}

MeshData MeshFactory::Sphere(float radius, int slices, int stacks) {
    stacks = std::max(stacks, 2);
    std::vector<ProfilePoint> strip;
    for (int i = 0; i <= stacks; ++i) {
        float v = static_cast<float>(i) / static_cast<float>(stacks);
        // Runs from the south pole to the north pole, the direction Lathe needs for outward faces.
        // With 2 stacks the rings lie at -90, 0 and 90 degrees.
        float lat = v * kPi - kPi * 0.5f;
        float c = std::cos(lat), s = std::sin(lat);
        strip.push_back({radius * c, radius * s, c, s, v});
    }
    return Lathe({strip}, slices);
}

MeshData MeshFactory::Cylinder(float radius, float height, int slices) {
    float h = height * 0.5f;
    // Bottom cap, side and top cap are separate strips; the rim points appear in two of them, once
    // with a vertical and once with a horizontal normal, which keeps the edge sharp.
    return Lathe({{{0, -h, 0, -1, 0}, {radius, -h, 0, -1, 1}},
                  {{radius, -h, 1, 0, 0}, {radius, h, 1, 0, 1}},
                  {{radius, h, 0, 1, 0}, {0, h, 0, 1, 1}}},
                 slices);
}

MeshData MeshFactory::Capsule(float radius, float height, int slices, int capStacks) {
    capStacks = std::max(capStacks, 2);
    // The height includes both caps. Radius 0.5 and height 2 give half = 0.5, so y runs from -1 to
    // 1; a height below twice the radius gives a sphere.
    float half = std::max(height * 0.5f - radius, 0.0f);
    float total = 2.0f * half + 2.0f * radius;
    std::vector<ProfilePoint> strip;
    auto add = [&](float lat, float centreY) {
        float c = std::cos(lat), s = std::sin(lat);
        float y = centreY + radius * s;
        strip.push_back({radius * c, y, c, s, (y + half + radius) / std::max(total, 1e-6f)});
    };
    for (int i = 0; i <= capStacks; ++i) add(-kPi * 0.5f + kPi * 0.5f * i / capStacks, -half);
    // Starts with the equator again, now at +half. The band between the two equators is the
    // straight side, and their equal horizontal normals make it blend smoothly into the caps.
    for (int i = 0; i <= capStacks; ++i) add(kPi * 0.5f * i / capStacks, half);
    return Lathe({strip}, slices);
}

MeshData MeshFactory::Cone(float radius, float height, int slices) {
    float h = height * 0.5f;
    float len = std::sqrt(radius * radius + height * height);
    // The normal is perpendicular to the slanted side: radius 3 and height 4 give a length of 5
    // and a normal of (0.8, 0.6).
    float nr = height / std::max(len, 1e-6f), ny = radius / std::max(len, 1e-6f);
    // The tip is a full ring of coinciding vertices, so each slice keeps its own normal there.
    return Lathe({{{0, -h, 0, -1, 0}, {radius, -h, 0, -1, 1}}, {{radius, -h, nr, ny, 0}, {0, h, nr, ny, 1}}},
                 slices);
}

MeshData MeshFactory::Wedge(Vector3 size) {
    MeshData m;
    // The box centre would not do as the reference point here: it lies on the slope, where AddFace
    // could not tell inside from outside.
    Vector3 h = size * 0.5f;
    auto P = [&](float x, float y, float z) { return Vector3{x * h.x, y * h.y, z * h.z}; };
    // Centroid of the prism's cross-section: a third of the way from the tall edge.
    Vector3 c{0, -h.y / 3.0f, h.z / 3.0f};
    AddFace(m, {P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1)}, c);  // bottom
    AddFace(m, {P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1)}, c);      // tall back
    AddFace(m, {P(-1, -1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, -1, -1)}, c);    // slope
    AddFace(m, {P(1, -1, -1), P(1, -1, 1), P(1, 1, 1)}, c);                   // right side
    AddFace(m, {P(-1, -1, -1), P(-1, 1, 1), P(-1, -1, 1)}, c);                // left side
    return m;
}

MeshData MeshFactory::Plane(float width, float depth, int subdivisions, float uvScale) {
    int n = std::max(subdivisions, 1);
    MeshData m;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            // Two subdivisions make a 3 by 3 grid of vertices and 8 triangles.
            float u = static_cast<float>(j) / n, v = static_cast<float>(i) / n;
            m.positions.push_back({(u - 0.5f) * width, 0, (v - 0.5f) * depth});
            m.normals.push_back(Vector3::Up());
            m.uvs.push_back({u * uvScale, v * uvScale});
        }
    uint32_t row = static_cast<uint32_t>(n + 1);
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i)
        for (uint32_t j = 0; j < static_cast<uint32_t>(n); ++j) {
            uint32_t a = i * row + j, b = a + row, c = b + 1, d = a + 1;
            // Cross(b - a, c - a) = Cross(+Z, +Z +X) points along +Y.
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        }
    return m;
}

void MeshFactory::Append(MeshData& dst, const MeshData& src, const Matrix4x4& t) {
    // Must be read before any vertex is added. If `dst` already holds 24 vertices, index 3 of
    // `src` becomes 27. The two must be different meshes, because `dst` grows while `src` is being
    // read.
    uint32_t base = static_cast<uint32_t>(dst.positions.size());
    for (const Vector3& p : src.positions) dst.positions.push_back(t.MultiplyPoint(p));
    bool normals = src.normals.size() == src.positions.size();
    bool uvs = src.uvs.size() == src.positions.size();
    // Inverse-transpose of the linear part, via columns divided by their squared lengths.
    Vector3 col[3];
    for (int c = 0; c < 3; ++c) {
        col[c] = {t.m[c][0], t.m[c][1], t.m[c][2]};
        float l2 = col[c].SqrMagnitude();
        // A scale of 2 along x turns the column (2, 0, 0) into (0.5, 0, 0), which keeps normals
        // perpendicular to stretched surfaces. This equals the inverse-transpose as long as the
        // columns are perpendicular, as with rotation and scale but not shear. A column near zero
        // is left alone to avoid the division.
        col[c] = l2 > 1e-12f ? col[c] / l2 : col[c];
    }
    for (size_t i = 0; i < src.positions.size(); ++i) {
        if (normals) {
            const Vector3& n = src.normals[i];
            dst.normals.push_back((col[0] * n.x + col[1] * n.y + col[2] * n.z).Normalized());
        } else {
            // Fills in a normal, and below a UV, even when the source has none, so these arrays
            // grow in step with the positions as IsValid requires.
            dst.normals.push_back(Vector3::Up());
        }
        dst.uvs.push_back(uvs ? src.uvs[i] : Vector2{});
    }
    for (uint32_t i : src.indices) dst.indices.push_back(base + i);
}

}  // namespace eng::gfx
