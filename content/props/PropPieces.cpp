// Props made of loose pieces: each piece is a body of its own and counts as one object once placed
// (a house of 66 bricks adds 66 to the object count). The piece counts match the placement
// controller's count table.

#include <cmath>
#include <string>

#include "content/props/PropBuilder.h"
#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace palette;

Color Band(int i) {
    const Color colors[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    return colors[((i % 6) + 6) % 6];
}

/// A square pyramid of cubes: layers of n*n, (n-1)*(n-1), ... 1.
void Pyramid(PropBuilder& b, const std::string& name, int base, float size, const char* texture) {
    eng::SceneObject root = b.BeginLoose(name);
    for (int layer = 0; layer < base; ++layer) {
        int n = base - layer;
        float half = (n - 1) * 0.5f;
        for (int x = 0; x < n; ++x)
            for (int z = 0; z < n; ++z)
                b.Piece(root,
                        {PrimitiveType::Cube,
                         texture ? Color{0.9f, 0.8f, 0.6f, 1} : Band(layer),
                         {(x - half) * size, (layer + 0.5f) * size, (z - half) * size},
                         Vector3{size, size, size} * 0.98f,
                         {},
                         true,
                         texture},
                        1);
    }
}

/// A flat triangle of `rows` rows (rows + rows-1 + ... + 1 pieces), each piece `w` wide and `h` high.
void Triangle(PropBuilder& b, const std::string& name, int rows, PrimitiveType type, Vector3 piece,
              Color color, const char* texture, float mass) {
    eng::SceneObject root = b.BeginLoose(name);
    for (int row = 0; row < rows; ++row) {
        int n = rows - row;
        float half = (n - 1) * 0.5f;
        for (int i = 0; i < n; ++i)
            b.Piece(root,
                    {type,
                     texture ? color : Band(row + i),
                     {(i - half) * piece.x * 1.02f, (row + 0.5f) * piece.y * 1.005f, 0},
                     piece,
                     {},
                     true,
                     texture},
                    mass);
    }
}

void House(PropBuilder& b) {
    // 5 layers of the 12 bricks around a 4 x 4 ring (60), and a roof of 6 planks: 66 pieces.
    eng::SceneObject root = b.BeginLoose("Brick House");
    const Color brick{0.78f, 0.36f, 0.28f, 1};
    for (int layer = 0; layer < 5; ++layer)
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z) {
                if (x != 0 && x != 3 && z != 0 && z != 3) continue;
                bool door = layer < 2 && z == 0 && x == 1;
                b.Piece(root,
                        {PrimitiveType::Cube,
                         door ? kDarkBrown : brick,
                         {(x - 1.5f) * 0.8f, (layer + 0.5f) * 0.6f, (z - 1.5f) * 0.8f},
                         {0.79f, 0.59f, 0.79f},
                         {},
                         true,
                         door ? "Wood" : "Bricks"},
                        0.6f);
            }
    for (int i = 0; i < 6; ++i) {
        float side = i < 3 ? -1.0f : 1.0f;
        int k = i % 3;
        b.Piece(root,
                {PrimitiveType::Cube,
                 kRed,
                 {0, 3.2f + k * 0.35f, side * (1.2f - k * 0.55f)},
                 {3.6f, 0.12f, 1.0f},
                 {side * -30.0f, 0, 0}},
                0.4f);
    }
}

void Wall(PropBuilder& b) {
    // 9 bricks across, 4 courses, every other course shifted by half a brick: 36 pieces.
    eng::SceneObject root = b.BeginLoose("Brick Wall");
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 9; ++i)
            b.Piece(root,
                    {PrimitiveType::Cube,
                     {0.8f, 0.4f, 0.3f, 1},
                     {(i - 4) * 0.82f + (row % 2) * 0.41f, (row + 0.5f) * 0.42f, 0},
                     {0.8f, 0.4f, 0.4f},
                     {},
                     true,
                     "Bricks"},
                    0.5f);
}

void BallPyramid(PropBuilder& b) {
    // A tetrahedron of balls: layers of 15, 10, 6, 3 and 1 (35 pieces).
    eng::SceneObject root = b.BeginLoose("Ball Pyramid");
    const float d = 0.7f, rowStep = d * 0.866f, lift = d * 0.8165f;
    for (int layer = 0; layer < 5; ++layer) {
        int n = 5 - layer;
        for (int row = 0; row < n; ++row)
            for (int i = 0; i < n - row; ++i) {
                float x = (i - (n - row - 1) * 0.5f) * d * 1.01f;
                float z = (row - (n - 1) / 3.0f) * rowStep * 1.01f;
                b.Piece(root,
                        {PrimitiveType::Sphere, Band(layer + i), {x, d * 0.5f + layer * lift, z}, {d, d, d}},
                        0.4f);
            }
    }
}

void Pins(PropBuilder& b) {
    // Ten pins in the 4-3-2-1 triangle of a bowling lane.
    eng::SceneObject root = b.BeginLoose("Bowling Pins");
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= row; ++i) {
            eng::SceneObject pin = b.Piece(root,
                                           {PrimitiveType::Capsule,
                                            kWhite,
                                            {(i - row * 0.5f) * 0.7f, 0.6f, row * 0.62f},
                                            {0.34f, 1.2f, 0.34f}},
                                           0.6f);
            b.Add(pin, Detail(PrimitiveType::Cylinder, kRed, {0, 0.22f, 0}, {1.04f, 0.06f, 1.04f}), "Stripe");
        }
}

void Dominoes(PropBuilder& b) {
    // 21 dominoes in a gentle curve, close enough that the first one knocks over the rest.
    eng::SceneObject root = b.BeginLoose("Domino Snake");
    for (int i = 0; i < 21; ++i) {
        float a = i * 0.12f;
        Vector3 p{std::sin(a) * 6.0f, 0.75f, i * 0.62f};
        b.Piece(
            root,
            {PrimitiveType::Cube, Band(i), p, {0.7f, 1.5f, 0.2f}, {0, a * 57.3f * 0.5f, 0}, true, "ToyBlock"},
            0.4f);
    }
}

void Tower(PropBuilder& b) {
    // 4 x 4 blocks, 8 storeys: 128 pieces.
    eng::SceneObject root = b.BeginLoose("Block Tower");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z)
                b.Piece(root,
                        {PrimitiveType::Cube,
                         Band(y + x),
                         {(x - 1.5f) * 0.8f, (y + 0.5f) * 0.8f, (z - 1.5f) * 0.8f},
                         {0.79f, 0.79f, 0.79f},
                         {},
                         true,
                         "ToyBlock"},
                        0.5f);
}

void Castle(PropBuilder& b) {
    // The 20 blocks around a 6 x 6 ring, 8 courses high, battlements on the corners: 160 pieces.
    eng::SceneObject root = b.BeginLoose("Castle");
    const Color stone{0.72f, 0.7f, 0.66f, 1};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x)
            for (int z = 0; z < 6; ++z) {
                if (x != 0 && x != 5 && z != 0 && z != 5) continue;
                bool gate = y < 3 && z == 0 && (x == 2 || x == 3);
                b.Piece(root,
                        {PrimitiveType::Cube,
                         gate ? kDarkBrown : stone,
                         {(x - 2.5f) * 0.8f, (y + 0.5f) * 0.7f, (z - 2.5f) * 0.8f},
                         {0.79f, 0.69f, 0.79f},
                         {},
                         true,
                         gate ? "Wood" : "Bricks"},
                        0.5f);
            }
}

void Stairs(PropBuilder& b) {
    // Ten steps, step i a column of i blocks: 1 + 2 + ... + 10 = 55 pieces.
    eng::SceneObject root = b.BeginLoose("Staircase");
    for (int step = 1; step <= 10; ++step)
        for (int h = 0; h < step; ++h)
            b.Piece(root,
                    {PrimitiveType::Cube,
                     Band(step),
                     {0, (h + 0.5f) * 0.5f, (step - 5.5f) * 0.6f},
                     {1.8f, 0.5f, 0.6f},
                     {},
                     true,
                     "ToyBlock"},
                    0.4f);
}

}  // namespace

void RegisterPieceProps(eng::Engine& e) {
    PropBuilder b(e);
    House(b);                                       // 66
    Pyramid(b, "Block Pyramid", 4, 0.8f, nullptr);  // 16 + 9 + 4 + 1 = 30
    BallPyramid(b);                                 // 35
    Pyramid(b, "Step Pyramid", 5, 0.7f, "Bricks");  // 25 + 16 + 9 + 4 + 1 = 55
    Wall(b);                                        // 36
    Triangle(b, "Can Stack", 6, PrimitiveType::Cylinder, {0.5f, 0.7f, 0.5f}, kRed, nullptr, 0.2f);  // 21
    Triangle(b, "Crate Stack", 6, PrimitiveType::Cube, {0.8f, 0.8f, 0.8f}, kBrown, "Wood", 0.6f);   // 21
    Pins(b);                                                                                        // 10
    Dominoes(b);                                                                                    // 21
    Tower(b);                                                                                       // 128
    Castle(b);                                                                                      // 160
    Stairs(b);                                                                                      // 55
}

}  // namespace content
