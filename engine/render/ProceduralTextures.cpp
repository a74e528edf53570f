#include "engine/render/ProceduralTextures.h"

#include <cmath>

namespace eng::gfx {

namespace {

float Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

int Wrap(int v, int period) {
    int r = v % period;
    return r < 0 ? r + period : r;
}

float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Value noise on a lattice of `period` cells per side, so it tiles over u, v in [0, 1).
float Noise(float u, float v, int period, uint32_t seed) {
    float x = u * period, y = v * period;
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = Smooth(x - ix), fy = Smooth(y - iy);
    float a = Hash(Wrap(ix, period), Wrap(iy, period), seed);
    float b = Hash(Wrap(ix + 1, period), Wrap(iy, period), seed);
    float c = Hash(Wrap(ix, period), Wrap(iy + 1, period), seed);
    float d = Hash(Wrap(ix + 1, period), Wrap(iy + 1, period), seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Four octaves of tileable noise in [0, 1].
float Fbm(float u, float v, int period, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < 4; ++o) {
        sum += amp * Noise(u, v, period << o, seed + static_cast<uint32_t>(o) * 17u);
        norm += amp;
        amp *= 0.5f;
    }
    return sum / norm;
}

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

template <typename F>
ImageData Generate(int size, F&& pixel) {
    size = std::max(size, 1);
    ImageData img{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            Color c = pixel(u, v);
            uint8_t* p = &img.pixels[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
        }
    return img;
}

Color Scale(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}

}  // namespace

ImageData ProceduralTextures::SoftChecker(int size, int cells, Color a, Color b) {
    cells = std::max(cells, 1);
    return Generate(size, [&](float u, float v) {
        // Smooth square wave: sin product pushed through a steep curve softens the cell edges.
        float s = std::sin(u * cells * kPi) * std::sin(v * cells * kPi);
        float t = Mathf::Clamp01(0.5f + s * 4.0f);
        float grain = 0.97f + 0.06f * Noise(u, v, 64, 11);
        return Scale(Color::Lerp(b, a, t), grain);
    });
}

ImageData ProceduralTextures::ToyBlock(int size, float rim) {
    rim = std::clamp(rim, 0.01f, 0.45f);
    return Generate(size, [&](float u, float v) {
        float d = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));  // distance to the edge
        float t = Mathf::Clamp01(d / rim);                                 // 0 at the rim, 1 inside
        // Rounded bevel: dark seam at the rim, a soft highlight where the bevel meets the face.
        float seam = 0.3f + 0.7f * Smooth(Mathf::Clamp01(t * 2.0f));
        float highlight = 0.07f * std::exp(-std::pow((t - 0.8f) * 6.0f, 2.0f));
        float inner = 1.0f - 0.05f * Noise(u, v, 16, 7);
        float value = (t < 1.0f ? seam * (0.94f + 0.06f * t) + highlight : inner);
        return Color{value, value, value, 1};
    });
}

ImageData ProceduralTextures::WoodPlanks(int size, int planks, uint32_t seed) {
    planks = std::max(planks, 1);
    return Generate(size, [&](float u, float v) {
        float pv = v * planks;
        int plank = static_cast<int>(std::floor(pv));
        float inPlank = pv - plank;
        // Each plank has its own end joint and tone.
        float offset = Hash(plank, 0, seed);
        float along = u + offset;
        along -= std::floor(along);
        float tone = 0.85f + 0.2f * Hash(plank, 1, seed);
        float grain = Fbm(along, v * 0.25f + offset, 4, seed + 3);
        float rings = 0.5f + 0.5f * std::sin((inPlank * 3.0f + grain * 6.0f) * kPi * 2.0f);
        Color light{0.78f, 0.58f, 0.36f}, dark{0.58f, 0.39f, 0.22f};
        Color c = Scale(Color::Lerp(dark, light, 0.35f + 0.65f * rings * grain + 0.2f * grain), tone);
        float seam = std::min(inPlank, 1.0f - inPlank) * planks * 2.0f;  // across the plank
        float joint = std::min(along, 1.0f - along) * 40.0f;
        float s = Mathf::Clamp01(std::min(seam * 12.0f, joint));
        return Scale(c, 0.45f + 0.55f * s);
    });
}

ImageData ProceduralTextures::Bricks(int size, int rows, uint32_t seed) {
    rows = std::max(rows, 1);
    int cols = std::max(rows / 2, 1);
    return Generate(size, [&](float u, float v) {
        float rv = v * rows;
        int row = static_cast<int>(std::floor(rv));
        float ru = u * cols + (row % 2 ? 0.5f : 0.0f);
        int col = static_cast<int>(std::floor(ru));
        float fu = ru - col, fv = rv - row;
        float mortar = 0.06f;
        float du = std::min(fu, 1.0f - fu) * (1.0f / cols) * rows;  // in row units, for even joints
        float dv = std::min(fv, 1.0f - fv);
        float d = std::min(du, dv);
        float tone = 0.85f + 0.25f * Hash(Wrap(col, cols), row, seed);
        float n = Fbm(u, v, 8, seed + 9);
        Color brick = Scale(Color{0.66f, 0.30f, 0.22f}, tone * (0.85f + 0.3f * n));
        Color mortarColor = Scale(Color{0.80f, 0.78f, 0.72f}, 0.9f + 0.2f * n);
        float t = Mathf::Clamp01((d - mortar) / 0.03f);
        return Color::Lerp(mortarColor, brick, t);
    });
}

ImageData ProceduralTextures::Grain(int size, float strength, uint32_t seed) {
    return Generate(size, [&](float u, float v) {
        float n = 0.6f * Fbm(u, v, 16, seed) +
                  0.4f * Hash(static_cast<int>(u * size), static_cast<int>(v * size), seed);
        float g = 1.0f - strength + strength * n;
        return Color{g, g, g, 1};
    });
}

ImageData ProceduralTextures::Grass(int size, uint32_t seed) {
    return Generate(size, [&](float u, float v) {
        float patches = Fbm(u, v, 4, seed);
        float blades = Hash(static_cast<int>(u * size), static_cast<int>(v * size * 0.5f), seed + 1);
        Color dark{0.20f, 0.42f, 0.14f}, light{0.42f, 0.66f, 0.25f};
        Color c = Color::Lerp(dark, light, patches);
        return Scale(c, 0.88f + 0.22f * blades);
    });
}

ImageData ProceduralTextures::Ground(int size, uint32_t seed) {
    return Generate(size, [&](float u, float v) {
        float n = Fbm(u, v, 8, seed);
        Color c = Color::Lerp(Color{0.38f, 0.28f, 0.19f}, Color{0.56f, 0.44f, 0.31f}, n);
        float pebble = Noise(u, v, 32, seed + 5);
        if (pebble > 0.78f)
            c = Color::Lerp(c, Color{0.66f, 0.63f, 0.58f}, Mathf::Clamp01((pebble - 0.78f) * 12.0f));
        return Scale(c, 0.9f + 0.15f * Hash(static_cast<int>(u * size), static_cast<int>(v * size), seed));
    });
}

ImageData ProceduralTextures::SoftDisc(int size) {
    return Generate(size, [&](float u, float v) {
        float dx = u - 0.5f, dy = v - 0.5f;
        float r = std::sqrt(dx * dx + dy * dy) * 2.0f;
        float a = Mathf::Clamp01(1.0f - r);
        return Color{1, 1, 1, a * a * (3.0f - 2.0f * a)};
    });
}

}  // namespace eng::gfx
