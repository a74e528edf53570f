// Object pictures drawn on the CPU: a small depth-buffered rasteriser with one directional light,
// drawn at twice the size and filtered down for smooth edges. Runs without a GL context, so the
// pictures are the same in a window, offscreen and headless, and cost the same everywhere.

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "engine_api/Engine.h"
#include "engine_api/Picture.h"

namespace eng {

namespace {

constexpr int kSupersample = 2;
constexpr float kFill = 0.86f;  // fraction of the picture the object's larger extent takes

struct Tri {
    Vector3 a, b, c;  // x, y in pixels, z depth
    Color color;
};

/// The average colour of a texture (pictures are too small to show a texture's detail).
Color AverageColor(const TextureData& t) {
    if (t.width <= 0 || t.height <= 0 || t.pixels.size() < static_cast<size_t>(t.width * t.height * 4))
        return Color::White();
    double sum[3] = {0, 0, 0};
    const size_t n = static_cast<size_t>(t.width) * static_cast<size_t>(t.height);
    const size_t step = std::max<size_t>(1, n / 4096);
    size_t count = 0;
    for (size_t i = 0; i < n; i += step, ++count)
        for (int k = 0; k < 3; ++k) sum[k] += t.pixels[i * 4 + static_cast<size_t>(k)];
    return {static_cast<float>(sum[0] / (255.0 * count)), static_cast<float>(sum[1] / (255.0 * count)),
            static_cast<float>(sum[2] / (255.0 * count)), 1};
}

float Edge(const Vector3& a, const Vector3& b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

}  // namespace

Texture RenderPicture(SceneObject root, const PictureView& view) {
    if (!root) return nullptr;
    const int size = std::clamp(view.size, 8, 512);
    const int big = size * kSupersample;

    const float yaw = view.yaw * kDeg2Rad, pitch = view.pitch * kDeg2Rad;
    // The camera sits in front of the object (its +z side), turned by yaw and raised by pitch.
    const Vector3 toCamera{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    const Vector3 forward = -toCamera;
    const Vector3 right = Vector3::Cross(Vector3::Up(), forward).Normalized();
    const Vector3 up = Vector3::Cross(forward, right);
    const Vector3 light = Vector3{0.35f, 0.85f, 0.4f}.Normalized();

    // Every triangle in world space with its lit colour.
    struct WorldTri {
        Vector3 a, b, c;
        Color color;
    };
    std::vector<WorldTri> tris;
    std::map<const TextureData*, Color> averages;
    for (const Ref<MeshRenderer>& r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        if (!r || !r->enabled() || !r->mesh || r->mesh->positions.empty()) continue;
        const MeshData& mesh = *r->mesh;
        const Matrix4x4 m = r.gameObject().localToWorldMatrix();
        Color base = r->color();
        bool unlit = false;
        if (r->sharedMaterial) {
            unlit = r->sharedMaterial->unlit;
            if (const Texture& tex = r->sharedMaterial->texture) {
                auto it = averages.find(tex.get());
                if (it == averages.end()) it = averages.emplace(tex.get(), AverageColor(*tex)).first;
                base = {base.r * it->second.r, base.g * it->second.g, base.b * it->second.b, base.a};
            }
        }
        std::vector<Vector3> world(mesh.positions.size());
        for (size_t i = 0; i < world.size(); ++i) world[i] = view.turn * m.MultiplyPoint(mesh.positions[i]);
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
            if (ia >= world.size() || ib >= world.size() || ic >= world.size()) continue;
            WorldTri t{world[ia], world[ib], world[ic], base};
            if (!unlit) {
                Vector3 n = Vector3::Cross(t.b - t.a, t.c - t.a);
                float len = n.Magnitude();
                if (len <= 0) continue;
                n = n * (1 / len);
                if (Vector3::Dot(n, toCamera) < 0) n = -n;
                float lit = 0.5f + 0.6f * std::max(0.0f, Vector3::Dot(n, light));
                t.color = {std::min(1.0f, base.r * lit), std::min(1.0f, base.g * lit),
                           std::min(1.0f, base.b * lit), base.a};
            }
            tris.push_back(t);
        }
    }
    if (tris.empty()) return nullptr;

    // Frame the object: orthographic, its larger projected extent filling kFill of the picture.
    float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float hi[2] = {-lo[0], -lo[1]};
    auto project = [&](Vector3 p) {
        return Vector3{Vector3::Dot(p, right), Vector3::Dot(p, up), Vector3::Dot(p, forward)};
    };
    for (WorldTri& t : tris) {
        for (Vector3* p : {&t.a, &t.b, &t.c}) {
            *p = project(*p);
            lo[0] = std::min(lo[0], p->x), hi[0] = std::max(hi[0], p->x);
            lo[1] = std::min(lo[1], p->y), hi[1] = std::max(hi[1], p->y);
        }
    }
    const float extent = std::max({hi[0] - lo[0], hi[1] - lo[1], 1e-4f});
    const float scale = kFill * static_cast<float>(big) / extent;
    const float cx = (lo[0] + hi[0]) * 0.5f, cy = (lo[1] + hi[1]) * 0.5f;
    const float half = static_cast<float>(big) * 0.5f;

    std::vector<float> depth(static_cast<size_t>(big) * static_cast<size_t>(big),
                             std::numeric_limits<float>::max());
    std::vector<Color> color(depth.size(), view.background);
    for (const WorldTri& w : tris) {
        Tri t;
        auto toPixel = [&](Vector3 p) {
            return Vector3{half + (p.x - cx) * scale, half - (p.y - cy) * scale, p.z};
        };
        t.a = toPixel(w.a), t.b = toPixel(w.b), t.c = toPixel(w.c);
        float area = Edge(t.a, t.b, t.c.x, t.c.y);
        if (std::fabs(area) < 1e-6f) continue;
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({t.a.x, t.b.x, t.c.x}))));
        int x1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({t.a.x, t.b.x, t.c.x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({t.a.y, t.b.y, t.c.y}))));
        int y1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({t.a.y, t.b.y, t.c.y}))));
        const float inv = 1 / area;
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                float wa = Edge(t.b, t.c, px, py) * inv, wb = Edge(t.c, t.a, px, py) * inv,
                      wc = Edge(t.a, t.b, px, py) * inv;
                if (wa < 0 || wb < 0 || wc < 0) continue;
                float z = wa * t.a.z + wb * t.b.z + wc * t.c.z;
                size_t i = static_cast<size_t>(y) * static_cast<size_t>(big) + static_cast<size_t>(x);
                if (z >= depth[i]) continue;
                depth[i] = z;
                color[i] = w.color;
            }
        }
    }

    auto out = std::make_shared<TextureData>();
    out->width = out->height = size;
    out->repeat = false;
    out->smooth = true;
    out->pixels.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    const float samples = static_cast<float>(kSupersample * kSupersample);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const Color& c =
                        color[static_cast<size_t>(y * kSupersample + sy) * static_cast<size_t>(big) +
                              static_cast<size_t>(x * kSupersample + sx)];
                    // Premultiplied, so that uncovered samples do not darken the edge.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            uint8_t* p =
                &out->pixels[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) *
                             4];
            const float alpha = a / samples;
            const float un = a > 0 ? 1 / a : 0;
            p[0] = static_cast<uint8_t>(std::clamp(r * un, 0.0f, 1.0f) * 255 + 0.5f);
            p[1] = static_cast<uint8_t>(std::clamp(g * un, 0.0f, 1.0f) * 255 + 0.5f);
            p[2] = static_cast<uint8_t>(std::clamp(b * un, 0.0f, 1.0f) * 255 + 0.5f);
            p[3] = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
        }
    return out;
}

}  // namespace eng
