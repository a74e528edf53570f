/*
 * Paints the button pictures for the stages and the break game pixel by pixel in memory. Each call
 * starts a fresh Canvas, lays shapes over one another and returns its texture, so nothing is
 * cached between calls. Later shapes cover earlier ones, which makes the order of the calls part
 * of the drawing: backgrounds come first and details last. The shape painters all write through
 * Put, which clips and blends. The stage numbers in the switch have to match the order of kStages.
 */
#include "content/stages/StagePictures.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace content::stages {

namespace {

constexpr int kW = 160, kH = 100;

/// A canvas with a few shape painters; coordinates in pixels, y down.
struct Canvas {
    // Shared ownership lets the returned texture outlive the Canvas, which is a local variable in
    // both picture functions.
    std::shared_ptr<eng::TextureData> tex = std::make_shared<eng::TextureData>();
    Canvas() {
        tex->width = kW;
        tex->height = kH;
        // Four bytes per pixel make 160 * 100 * 4 = 64000 bytes. Filling them with 255 starts the
        // picture as opaque white, which remains wherever nothing is painted.
        tex->pixels.assign(static_cast<size_t>(kW * kH * 4), 255);
        tex->repeat = false;
    }
    void Put(int x, int y, eng::Color c) {
        // Pixels outside the picture are dropped, so shapes may overlap the border; the first city
        // house, for example, starts at x = -4.
        if (x < 0 || y < 0 || x >= kW || y >= kH) return;
        // Rows are stored from the top down, so pixel (10, 2) starts at byte (2 * 160 + 10) * 4 =
        // 1320.
        uint8_t* p = &tex->pixels[static_cast<size_t>((y * kW + x) * 4)];
        auto blend = [&](int i, float v) {
            float old = p[i] / 255.0f;
            // Moves the old value towards the new one by the colour's alpha, then rounds. White at
            // alpha 0.18 over a stored 168 gives 0.659 + 0.341 * 0.18 = 0.720, stored as 184.
            p[i] = static_cast<uint8_t>(std::clamp(old + (v - old) * c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        blend(0, c.r), blend(1, c.g), blend(2, c.b);
        // Alpha only controls the blending; the picture itself stays opaque.
        p[3] = 255;
    }
    /// Vertical gradient from `top` at y0 to `bottom` at y1.
    void Gradient(int y0, int y1, eng::Color top, eng::Color bottom) {
        for (int y = y0; y < y1; ++y) {
            // Dividing by the row count minus one makes the last row reach `bottom` exactly: for
            // rows 0 to 54, row 27 gets t = 0.5. A single row would divide by zero, so it takes
            // `top`.
            float t = y1 > y0 + 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0;
            for (int x = 0; x < kW; ++x) Put(x, y, eng::Color::Lerp(top, bottom, t));
        }
    }
    // The right and lower edges are excluded, so x from 30 to 48 paints 18 columns and rectangles
    // that share an edge do not overlap. Reversed or equal edges paint nothing.
    void Rect(int x0, int y0, int x1, int y1, eng::Color c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Put(x, y, c);
    }
    // Scans the bounding box and keeps the points inside the curve. Both radii are divisors and
    // have to be above zero. Radius 3 around x = 89 covers columns 86 to 92.
    void Ellipse(float cx, float cy, float rx, float ry, eng::Color c) {
        for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
            for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
                float dx = (static_cast<float>(x) - cx) / rx, dy = (static_cast<float>(y) - cy) / ry;
                if (dx * dx + dy * dy <= 1) Put(x, y, c);
            }
    }
    /// A triangle with its apex at (cx, top) and its base from cx - half to cx + half at `base`.
    void Peak(float cx, float top, float base, float half, eng::Color c) {
        for (int y = static_cast<int>(top); y < static_cast<int>(base); ++y) {
            // The half width grows linearly from 0 at the apex. With top 26, base 62 and half 8,
            // row 44 gets 8 * 18 / 36 = 4 pixels to each side. The loop runs only when base is
            // below top, so the divisor is positive.
            float w = half * (static_cast<float>(y) - top) / (base - top);
            for (int x = static_cast<int>(cx - w); x <= static_cast<int>(cx + w); ++x) Put(x, y, c);
        }
    }
    void Stars(unsigned seed, int count, int maxY) {
        for (int i = 0; i < count; ++i) {
            // A linear congruential generator: unsigned overflow wraps, so a given seed yields the
            // same sky every time. The shift drops the lowest bits, which repeat after short
            // cycles. Each star takes two steps, one for x and one for y, and maxY has to be above
            // zero because it is a modulus.
            seed = seed * 1103515245u + 12345u;
            int x = static_cast<int>((seed >> 8) % kW);
            seed = seed * 1103515245u + 12345u;
            int y = static_cast<int>((seed >> 8) % static_cast<unsigned>(maxY));
            Put(x, y, {1, 1, 1, 0.9f});
        }
    }
};

const eng::Color kDaySkyTop{0.38f, 0.62f, 0.92f, 1}, kDaySkyLow{0.78f, 0.88f, 0.98f, 1};

}  // namespace

eng::Texture StagePicture(int stage) {
    Canvas c;
    switch (stage) {
        case 0:  // toy-block plain
            c.Gradient(0, 55, kDaySkyTop, kDaySkyLow);
            c.Gradient(55, kH, {0.66f, 0.84f, 0.58f, 1}, {0.56f, 0.76f, 0.48f, 1});
            // The rows start at 55, 64, 73 and so on, so y / 9 rises by one each time and
            // alternate rows shift by 10 pixels, giving a chequered pattern.
            for (int y = 55; y < kH; y += 9)
                for (int x = (y / 9) % 2 * 10; x < kW; x += 20) c.Rect(x, y, x + 10, y + 9, {1, 1, 1, 0.18f});
            c.Rect(30, 44, 48, 62, {0.90f, 0.25f, 0.25f, 1});
            c.Rect(110, 46, 126, 62, {0.25f, 0.45f, 0.90f, 1});
            c.Rect(118, 32, 132, 46, {0.98f, 0.82f, 0.20f, 1});
            break;
        case 1:  // city block
            c.Gradient(0, 60, kDaySkyTop, kDaySkyLow);
            for (int i = 0; i < 7; ++i) {
                // The remainder varies the heights without random numbers: 22, 39, 26, 43, 30, 47
                // and 34. The last house spans 140 to 160 and ends exactly at the right border.
                int x = i * 24 - 4, h = 22 + (i * 17) % 30;
                eng::Color wall =
                    i % 2 ? eng::Color{0.78f, 0.52f, 0.42f, 1} : eng::Color{0.70f, 0.72f, 0.76f, 1};
                c.Rect(x, 60 - h, x + 20, 62, wall);
                // Window rows start 4 pixels below the roof and stop before row 58, so taller
                // houses get more of them. The first house, with its roof at 38, has rows at 42,
                // 48 and 54.
                for (int wy = 60 - h + 4; wy < 58; wy += 6)
                    c.Rect(x + 3, wy, x + 17, wy + 3, {0.35f, 0.52f, 0.70f, 1});
            }
            c.Rect(0, 62, kW, kH, {0.30f, 0.31f, 0.33f, 1});
            // Painted over the top three rows of the road, so it has to follow the road.
            c.Rect(0, 62, kW, 65, {0.82f, 0.81f, 0.78f, 1});
            for (int x = 6; x < kW; x += 24) c.Rect(x, 80, x + 12, 82, {0.96f, 0.93f, 0.70f, 1});
            break;
        case 2:  // desert
            c.Gradient(0, 58, {0.45f, 0.65f, 0.92f, 1}, {0.98f, 0.88f, 0.70f, 1});
            c.Ellipse(130, 18, 9, 9, {1, 0.95f, 0.70f, 1});
            // The two dunes are whole ellipses; the sand rectangle painted after them hides their
            // lower parts and leaves the humps on the horizon.
            c.Ellipse(40, 62, 60, 14, {0.88f, 0.72f, 0.48f, 1});
            c.Ellipse(125, 64, 55, 12, {0.90f, 0.75f, 0.50f, 1});
            c.Rect(0, 62, kW, kH, {0.93f, 0.80f, 0.56f, 1});
            c.Rect(70, 40, 75, 66, {0.30f, 0.55f, 0.28f, 1});
            c.Rect(75, 48, 82, 51, {0.30f, 0.55f, 0.28f, 1});
            c.Rect(79, 42, 82, 51, {0.30f, 0.55f, 0.28f, 1});
            c.Ellipse(110, 74, 12, 7, {0.72f, 0.48f, 0.32f, 1});
            break;
        case 3:  // snow field
            c.Gradient(0, 58, {0.62f, 0.72f, 0.86f, 1}, {0.90f, 0.93f, 0.98f, 1});
            for (int i = 0; i < 9; ++i) {
                float x = 8.0f + static_cast<float>(i) * 18;
                // The tops vary between rows 26 and 35. The bases reach row 62, and the snow
                // painted afterwards from row 60 covers their feet, so no gap shows.
                c.Peak(x, 26.0f + static_cast<float>((i * 7) % 10), 62, 8, {0.16f, 0.36f, 0.28f, 1});
            }
            c.Rect(0, 60, kW, kH, {0.94f, 0.96f, 1.0f, 1});
            c.Ellipse(60, 80, 7, 7, {1, 1, 1, 1});
            c.Ellipse(60, 70, 5, 5, {1, 1, 1, 1});
            c.Rect(64, 69, 68, 71, {0.98f, 0.50f, 0.10f, 1});
            c.Ellipse(120, 82, 22, 5, {0.70f, 0.86f, 0.98f, 1});
            break;
        case 4:  // harbour
            c.Gradient(0, 50, kDaySkyTop, kDaySkyLow);
            c.Rect(0, 50, kW, 72, {0.16f, 0.42f, 0.62f, 1});
            // One wave stroke per row, shifted by the remainder so that the strokes do not line
            // up: they start at x = 22, 7, 32 and 17.
            for (int y = 54; y < 72; y += 5)
                c.Rect((y * 13) % 40, y, (y * 13) % 40 + 30, y + 1, {1, 1, 1, 0.35f});
            c.Rect(0, 72, kW, kH, {0.62f, 0.62f, 0.60f, 1});
            c.Rect(68, 52, 92, 74, {0.62f, 0.45f, 0.28f, 1});
            for (int x = 70; x < 92; x += 6) c.Rect(x, 54, x + 2, 72, {0.50f, 0.36f, 0.22f, 1});
            c.Rect(132, 14, 142, 50, {0.95f, 0.95f, 0.93f, 1});
            c.Rect(132, 24, 142, 30, {0.85f, 0.18f, 0.16f, 1});
            c.Rect(132, 38, 142, 44, {0.85f, 0.18f, 0.16f, 1});
            c.Rect(10, 62, 34, 76, {0.75f, 0.20f, 0.15f, 1});
            c.Rect(18, 50, 42, 64, {0.15f, 0.40f, 0.70f, 1});
            break;
        case 5:  // space platform
            c.Gradient(0, kH, {0.01f, 0.01f, 0.05f, 1}, {0.05f, 0.06f, 0.16f, 1});
            // The stars go in before the planets and the platform, which then hide any star behind
            // them.
            c.Stars(17u, 70, kH);
            c.Ellipse(36, 26, 20, 20, {0.35f, 0.55f, 0.95f, 1});
            c.Ellipse(124, 18, 6, 6, {0.85f, 0.82f, 0.75f, 1});
            // This darker ellipse sits lower than the lighter one painted next, so what remains
            // visible below reads as the platform's edge.
            c.Ellipse(80, 72, 66, 14, {0.30f, 0.32f, 0.38f, 1});
            c.Ellipse(80, 68, 66, 12, {0.55f, 0.58f, 0.64f, 1});
            c.Ellipse(60, 68, 9, 3, {0.30f, 0.85f, 1.0f, 1});
            c.Ellipse(104, 68, 9, 3, {0.30f, 0.85f, 1.0f, 1});
            c.Rect(120, 40, 122, 66, {0.80f, 0.82f, 0.86f, 1});
            c.Ellipse(121, 39, 2, 2, {1.0f, 0.35f, 0.25f, 1});
            break;
        case 6:  // stadium
            c.Gradient(0, 40, kDaySkyTop, kDaySkyLow);
            c.Rect(0, 28, kW, 58, {0.62f, 0.64f, 0.68f, 1});
            // Each seat row is 3 pixels high in steps of 5, leaving 2 pixels of the grey stand
            // between rows. Rows 30, 40 and 50 are red, and 35, 45 and 55 are blue.
            for (int y = 30; y < 56; y += 5)
                c.Rect(0, y, kW, y + 3,
                       (y / 5) % 2 ? eng::Color{0.18f, 0.32f, 0.72f, 1} : eng::Color{0.78f, 0.20f, 0.20f, 1});
            c.Rect(0, 58, kW, kH, {0.28f, 0.58f, 0.26f, 1});
            for (int x = 0; x < kW; x += 32) c.Rect(x, 58, x + 16, kH, {1, 1, 1, 0.06f});
            c.Rect(0, 74, kW, 75, {1, 1, 1, 1});
            c.Ellipse(80, 84, 16, 6, {1, 1, 1, 0.9f});
            // A smaller ellipse in the grass colour turns the white one into a ring. It also
            // covers the mowing stripes inside, so it has to keep the same green as the pitch.
            c.Ellipse(80, 84, 14, 5, {0.28f, 0.58f, 0.26f, 1});
            c.Rect(8, 4, 11, 30, {0.55f, 0.57f, 0.60f, 1});
            c.Rect(3, 2, 16, 7, {1.0f, 0.98f, 0.85f, 1});
            c.Rect(149, 4, 152, 30, {0.55f, 0.57f, 0.60f, 1});
            c.Rect(144, 2, 157, 7, {1.0f, 0.98f, 0.85f, 1});
            break;
        // Any number outside 0 to 6 still gets a complete picture, with plain grey ground under
        // the day sky.
        default:
            c.Gradient(0, 55, kDaySkyTop, kDaySkyLow);
            c.Rect(0, 55, kW, kH, {0.5f, 0.5f, 0.5f, 1});
            break;
    }
    return c.tex;
}

eng::Texture BreakGamePicture() {
    Canvas c;
    c.Gradient(0, 60, {0.95f, 0.55f, 0.35f, 1}, {0.98f, 0.85f, 0.60f, 1});
    c.Rect(0, 60, kW, kH, {0.48f, 0.62f, 0.40f, 1});
    // A brick tower with a bite taken out of it.
    for (int y = 20; y < 62; y += 6)
        for (int x = 96 + (y / 6) % 2 * 5; x < 130; x += 10)
            c.Rect(x, y, x + 9, y + 5, {0.78f, 0.36f, 0.28f, 1});
    // Nothing is erased here: an ellipse in a sky-like colour is painted over the bricks, so it
    // has to follow the brick loops.
    c.Ellipse(128, 30, 10, 8, {0.98f, 0.80f, 0.58f, 1});
    // The camera path: dotted arc from the lower left.
    for (int i = 0; i < 24; ++i) {
        // Dividing by 23 lets the last of the 24 dots reach t = 1.
        float t = static_cast<float>(i) / 23.0f;
        // The arc starts at (10, 90), climbs to about row 40 near x = 62, where the sine peaks,
        // and drops to about (90, 56) at the end.
        float x = 10 + t * 80, y = 90 - std::sin(t * 2.4f) * 50;
        c.Ellipse(x, y, 1.8f, 1.8f, {1, 1, 1, 0.95f});
    }
    // The camera body comes after the dots and its lens after the body, so neither is covered.
    c.Rect(82, 36, 96, 46, {0.15f, 0.16f, 0.20f, 1});
    c.Ellipse(89, 41, 3, 3, {0.55f, 0.75f, 0.95f, 1});
    return c.tex;
}

}  // namespace content::stages
