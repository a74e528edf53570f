/*
 * Generates building templates out of boxes and wedges placed by loops and a little trigonometry.
 * Each registration function pairs a table of names with shape functions by index; for each entry
 * it creates a Builder, lets the shape function add pieces and then finishes the root. The
 * Builder's demolition flag decides the physics: block pieces carry a Rigidbody each, while
 * demolition pieces have only colliders and share the body that FinishDemolition puts on the root.
 * Shapes work in root space with the ground at y = 0.
 */
#include "content/stages/StructureTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/core/CoreMaterials.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"
#include "engine_api/Textures.h"
#include "game/stages/StructureParts.h"

namespace content::structures {

namespace {

using eng::MaterialRef;
using eng::PrimitiveType;
using eng::Quaternion;
using eng::SceneObject;
using eng::Vector3;

/// Builds one structure template: the root and a way to add pieces to it.
class Builder {
  public:
    Builder(eng::Engine& e, const std::string& name, bool demolition) : e_(e), demolition_(demolition) {
        root_ = e.CreateTemplate(name);
        if (!demolition) root_.SetPosition({0, 0, kBuildZ});
    }
    /// A box piece centred at `p` (root space) of `size`, turned by `rot`.
    SceneObject Box(Vector3 p, Vector3 size, const MaterialRef& m, Quaternion rot = Quaternion::Identity()) {
        return Piece(PrimitiveType::Cube, p, size, m, rot);
    }
    /// A wedge piece (a roof slope).
    SceneObject Wedge(Vector3 p, Vector3 size, const MaterialRef& m, Quaternion rot) {
        return Piece(PrimitiveType::Wedge, p, size, m, rot);
    }
    SceneObject root() const { return root_; }
    int count() const { return n_; }

  private:
    // Pieces are children of the root, so positions and turns are relative to it and they follow
    // when it is moved. The running number keeps names distinct within one structure: Block0,
    // Block1 and so on.
    SceneObject Piece(PrimitiveType type, Vector3 p, Vector3 size, const MaterialRef& m, Quaternion rot) {
        SceneObject o =
            e_.CreateTemplateChild((demolition_ ? "Piece" : "Block") + std::to_string(n_++), root_);
        o.SetLocalPosition(p);
        o.SetLocalRotation(rot);
        o.SetLocalScale(size);
        auto r = o.AddComponent<eng::MeshRenderer>();
        r->mesh = e_.graphics().Primitive(type);
        r->sharedMaterial = m;
        // A wedge needs a convex hull made from its own mesh, as a box would also fill the empty
        // half above the slope. Should the mesh be missing or have no vertices, the piece falls
        // back to a box.
        if (type == PrimitiveType::Wedge && r->mesh && !r->mesh->positions.empty()) {
            auto hull = o.AddComponent<eng::MeshCollider>();
            hull->SetConvex(true);
            hull->SetMesh(r->mesh->positions, r->mesh->indices);
        } else {
            o.AddComponent<eng::BoxCollider>();
        }
        // A demolition piece gets no Rigidbody: with one of its own it would move separately
        // instead of belonging to the root's body.
        if (demolition_) {
            o.SetTag("Breakable");
            o.AddComponent<game::StructurePiece>();
        } else {
            o.SetTag("Structure");
            auto body = o.AddComponent<eng::Rigidbody>();
            // Mass equals volume but never drops below 0.5: a unit block weighs 1, a 1 x 3 x 1
            // column 3, and a 0.3 x 1 x 0.3 rail post 0.5 instead of 0.09.
            body->SetMass(std::max(0.5f, size.x * size.y * size.z));
            body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
        }
        return o;
    }
    eng::Engine& e_;
    bool demolition_;
    SceneObject root_;
    int n_ = 0;
};

/// Finishes a block structure: its root dissolves into counted blocks and shows their number.
void FinishBlocks(Builder& b) {
    b.root().AddComponent<game::Structure>();
    b.root().AddComponent<game::StructureCount>();
}

/// Finishes a demolition structure: the pieces form one bonded body that blasts take apart.
void FinishDemolition(Builder& b, float pieceMass) {
    auto body = b.root().AddComponent<eng::Rigidbody>();
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    auto d = b.root().AddComponent<eng::RigidDemolition>();
    d->objectType = eng::DemolitionObjectType::ConnectedCluster;
    d->pieceMass = pieceMass;
    b.root().AddComponent<game::StructureDemolition>();
    b.root().AddComponent<game::StructureCount>();
}

float F(int i) {
    return static_cast<float>(i);
}

/// A hollow square ring of unit blocks, `side` blocks a side, one layer at height `y` around (cx, cz).
void Ring(Builder& b, int side, float y, float cx, float cz, const std::vector<MaterialRef>& m, int colour) {
    float half = F(side - 1) * 0.5f;
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) {
            // Skips cells that touch no outer side, which leaves 12 of 16 blocks for side 4 and 8
            // of 9 for side 3.
            if (x != 0 && z != 0 && x != side - 1 && z != side - 1) continue;
            // The colour wraps round the palette, so a layer number may exceed its length; the
            // palette must not be empty, or the modulo would divide by zero.
            b.Box({cx + F(x) - half, y, cz + F(z) - half}, {1, 1, 1},
                  m[static_cast<size_t>(colour) % m.size()]);
        }
}

// ---- block structures ----

void Tower(Builder& b, const std::vector<MaterialRef>& m) {
    for (int y = 0; y < 10; ++y) Ring(b, 4, F(y) + 0.5f, 0, 0, m, y);
    for (int i = 0; i < 4; ++i) b.Box({F(i % 2) * 3 - 1.5f, 10.5f, F(i / 2) * 3 - 1.5f}, {1, 1, 1}, m[0]);
}

void TwinTowers(Builder& b, const std::vector<MaterialRef>& m) {
    for (int s = -1; s <= 1; s += 2)
        for (int y = 0; y < 8; ++y) Ring(b, 3, F(y) + 0.5f, F(s) * 4.5f, 0, m, s > 0 ? 5 : 1);
    for (int x = 0; x < 6; ++x) b.Box({F(x) - 2.5f, 8.25f, 0}, {1, 0.5f, 3}, m[2]);
}

void Pyramid(Builder& b, const std::vector<MaterialRef>& m) {
    for (int layer = 0; layer < 7; ++layer) {
        // Each layer is one block narrower and recentred, so its blocks shift by half a unit and
        // straddle the joints below: 7 x 7 centres run from -3 to 3, 6 x 6 from -2.5 to 2.5. The
        // layers are solid and add up to 140 blocks.
        int side = 7 - layer;
        float half = F(side - 1) * 0.5f;
        for (int x = 0; x < side; ++x)
            for (int z = 0; z < side; ++z)
                b.Box({F(x) - half, F(layer) + 0.5f, F(z) - half}, {1, 1, 1}, m[2 - layer % 2]);
    }
}

void Castle(Builder& b, const std::vector<MaterialRef>& m) {
    constexpr int kSide = 14;
    const float half = F(kSide - 1) * 0.5f;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int z = 0; z < kSide; ++z) {
                bool edge = x == 0 || z == 0 || x == kSide - 1 || z == kSide - 1;
                // Corners are solid 2 x 2 patches; three of their four cells lie on the edge
                // anyway, and this test adds the inner one.
                bool corner = (x < 2 || x >= kSide - 2) && (z < 2 || z >= kSide - 2);
                // With half at 6.5, columns 6 and 7 are centred at -0.5 and 0.5, so the opening is
                // two wide and centred on x = 0.
                bool gate = z == 0 && (x == 6 || x == 7) && y < 2;
                if ((!edge && !corner) || gate) continue;
                b.Box({F(x) - half, F(y) + 0.5f, F(z) - half}, {1, 1, 1}, m[corner ? 0 : 7]);
            }
    // Corner towers rise three more layers; the wall tops carry merlons on every second block.
    for (int y = 3; y < 6; ++y)
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 4; ++i) {
                // c picks the corner and i the block in its 2 x 2 patch. On the positive side this
                // gives 5.5 and 6.5, the same columns as wall cells 12 and 13 below.
                float cx = (c % 2 ? half : -half) + (c % 2 ? -0.5f : 0.5f) + (i % 2 ? 0.5f : -0.5f);
                float cz = (c / 2 ? half : -half) + (c / 2 ? -0.5f : 0.5f) + (i / 2 ? 0.5f : -0.5f);
                b.Box({cx, F(y) + 0.5f, cz}, {1, 1, 1}, m[0]);
            }
    for (int x = 2; x < kSide - 2; x += 2) {
        b.Box({F(x) - half, 3.5f, -half}, {1, 1, 1}, m[7]);
        b.Box({F(x) - half, 3.5f, half}, {1, 1, 1}, m[7]);
        b.Box({-half, 3.5f, F(x) - half}, {1, 1, 1}, m[7]);
        b.Box({half, 3.5f, F(x) - half}, {1, 1, 1}, m[7]);
    }
    // The gatehouse lintel over the gap, and a keep in the courtyard.
    b.Box({0, 2.5f, -half}, {2, 1, 1}, m[1]);
    for (int y = 0; y < 5; ++y) Ring(b, 4, F(y) + 0.5f, 0, 2, m, 5);
}

void Bridge(Builder& b, const std::vector<MaterialRef>& m, const MaterialRef& wood) {
    for (int s = -1; s <= 1; s += 2)
        for (int y = 0; y < 5; ++y)
            for (int i = 0; i < 4; ++i)
                b.Box({F(s) * 6.5f + F(i % 2) - 0.5f, F(y) + 0.5f, F(i / 2) * 2 - 1}, {1, 1, 1}, m[4]);
    // Deck planks laid across the pillars, with a rail post at each end of every second plank.
    for (int x = 0; x < 16; ++x) b.Box({F(x) - 7.5f, 5.2f, 0}, {1, 0.4f, 3.4f}, wood);
    // The step of 3 picks planks 0, 3, 6, 9, 12 and 15, so both end planks get posts. The deck's
    // top is 5.4, where a post of height 1 centred at 5.9 starts.
    for (int x = 0; x < 16; x += 3) {
        b.Box({F(x) - 7.5f, 5.9f, -1.5f}, {0.3f, 1, 0.3f}, wood);
        b.Box({F(x) - 7.5f, 5.9f, 1.5f}, {0.3f, 1, 0.3f}, wood);
    }
}

void Skyscraper(Builder& b, const std::vector<MaterialRef>& m, const MaterialRef& steel) {
    constexpr int kFloors = 6;
    constexpr float kStorey = 3, kSpan = 6;
    for (int f = 0; f < kFloors; ++f) {
        // One storey is a column 3 high plus a 0.5 slab, so floor 1 starts at 3.5, exactly on top
        // of the slab centred at 3.25.
        float base = F(f) * (kStorey + 0.5f);
        for (int c = 0; c < 4; ++c) {
            float x = c % 2 ? kSpan / 2 : -kSpan / 2, z = c / 2 ? kSpan / 2 : -kSpan / 2;
            b.Box({x, base + kStorey / 2, z}, {1, kStorey, 1}, steel);
        }
        // A floor slab of four beams on the columns.
        for (int i = 0; i < 4; ++i)
            b.Box({0, base + kStorey + 0.25f, F(i) * 2 - 3}, {kSpan + 1, 0.5f, 1.9f}, m[5]);
    }
}

void Windmill(Builder& b, const std::vector<MaterialRef>& m, const MaterialRef& wood) {
    for (int y = 0; y < 9; ++y) Ring(b, 3, F(y) + 0.5f, 0, 0, m, y < 8 ? 7 : 0);
    b.Box({0, 9.5f, 0}, {3, 1, 3}, m[0]);
    b.Box({0, 6.5f, -2}, {1, 1, 1}, wood);  // the hub on the front face
    for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees puts the blades in an X. Angles are measured from straight up,
        // hence sin for x and cos for y, and the turn by -a about z lines the long axis up with
        // dir.
        float a = F(i) * 90 + 45;
        Vector3 dir{std::sin(a * eng::kDeg2Rad), std::cos(a * eng::kDeg2Rad), 0};
        // A centre 2.6 out and a length of 4.2 make each blade reach from 0.5 to 4.7 from the
        // hub's axis; the first is centred near (1.84, 8.34).
        b.Box(Vector3{0, 6.5f, -2.6f} + dir * 2.6f, {0.6f, 4.2f, 0.2f}, wood, Quaternion::Euler(0, 0, -a));
    }
}

void Dam(Builder& b, const std::vector<MaterialRef>& m) {
    // A long wall that thins towards its crest, curved a little upstream.
    for (int y = 0; y < 6; ++y) {
        // Integer division drops one row every two layers: depth 3 for y = 0 and 1, 2 for y = 2
        // and 3, 1 for y = 4 and 5.
        int depth = 3 - y / 2;
        for (int x = 0; x < 18; ++x)
            for (int z = 0; z < depth; ++z) {
                // A parabola in x: about 0.01 in the middle and 2.89 at the ends. Neighbouring
                // columns differ by at most 0.64, so adjoining blocks still share part of a face.
                float bow = 0.04f * (F(x) - 8.5f) * (F(x) - 8.5f);
                b.Box({F(x) - 8.5f, F(y) + 0.5f, F(z) + bow - 1}, {1, 1, 1}, m[y % 2 ? 4 : 5]);
            }
    }
}

// Each step is a solid stack down to the ground, 165 blocks in all. The palette needs at least
// eight materials, because the index wraps at 8 and not at the palette's size as in Ring.
void Staircase(Builder& b, const std::vector<MaterialRef>& m) {
    for (int step = 0; step < 10; ++step)
        for (int y = 0; y <= step; ++y)
            for (int w = 0; w < 3; ++w)
                b.Box({F(w) - 1, F(y) + 0.5f, F(step) - 4.5f}, {1, 1, 1}, m[static_cast<size_t>(step) % 8]);
}

void Dominoes(Builder& b, const std::vector<MaterialRef>& m) {
    // A spiral of standing slabs that falls in a chain once the first one is knocked.
    for (int i = 0; i < 40; ++i) {
        float a = F(i) * 0.32f, r = 3 + F(i) * 0.22f;
        Vector3 p{std::cos(a) * r, 1.5f, std::sin(a) * r};
        b.Box(p, {0.4f, 3, 1.6f}, m[static_cast<size_t>(i) % 8], Quaternion::Euler(0, -a * eng::kRad2Deg, 0));
    }
}

// ---- demolition structures ----

void BrickWall(Builder& b, const MaterialRef& brick) {
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            // Odd rows shift by half a brick to stagger the joints and lose their last brick:
            // twelve bricks span -7.2 to 7.2, eleven shifted ones -6.6 to 6.6, so both ends step
            // in equally.
            float off = y % 2 ? 0.6f : 0;
            if (y % 2 && x == 11) continue;
            b.Box({F(x) * 1.2f - 6.6f + off, F(y) * 0.6f + 0.3f, 0}, {1.2f, 0.6f, 0.8f}, brick);
        }
}

void BrickTower(Builder& b, const MaterialRef& brick) {
    for (int y = 0; y < 12; ++y)
        for (int i = 0; i < 12; ++i) {
            // Twelve bricks at 30 degrees close the circle, and odd rows turn by 15 to stagger the
            // joints. At radius 2.6 a side measures 2 * 2.6 * tan(15), about 1.39, so bricks 1.42
            // wide leave no gap there.
            float a = (F(i) + (y % 2 ? 0.5f : 0)) * 30 * eng::kDeg2Rad;
            Vector3 p{std::sin(a) * 2.6f, F(y) * 0.8f + 0.4f, std::cos(a) * 2.6f};
            b.Box(p, {1.42f, 0.8f, 0.8f}, brick, Quaternion::Euler(0, a * eng::kRad2Deg, 0));
        }
}

void House(Builder& b, const MaterialRef& wall, const MaterialRef& roof) {
    constexpr int kW = 7, kD = 5, kH = 4;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            bool door = x == 3 && y < 2;
            if (!door) b.Box({F(x) - 3, F(y) + 0.5f, -2.5f}, {1, 1, 1}, wall);
            bool window = (x == 1 || x == 5) && y == 2;
            if (!window) b.Box({F(x) - 3, F(y) + 0.5f, 2.5f}, {1, 1, 1}, wall);
        }
        for (int z = 1; z < kD; ++z) {
            b.Box({-3, F(y) + 0.5f, F(z) - 2.5f}, {1, 1, 1}, wall);
            b.Box({3, F(y) + 0.5f, F(z) - 2.5f}, {1, 1, 1}, wall);
        }
    }
    // Gable roof: wedges along both slopes, a ridge beam on top.
    for (int x = 0; x < kW; ++x) {
        // The walls end at 4 and a wedge is 1.5 high, hence the centre at 4.75. The pair covers z
        // from -3 to 0 and from 0 to 3; the half turn of the second mirrors the slope.
        b.Wedge({F(x) - 3, 4.75f, -1.5f}, {1, 1.5f, 3}, roof, Quaternion::Identity());
        b.Wedge({F(x) - 3, 4.75f, 1.5f}, {1, 1.5f, 3}, roof, Quaternion::Euler(0, 180, 0));
    }
}

// Heights stack up without gaps: floor top at 0.5, four drums to 4.5, beams to 5, roof slabs to
// 5.5. Raising one part means moving all those above it.
void ColumnHall(Builder& b, const MaterialRef& marble, const MaterialRef& slab) {
    b.Box({0, 0.25f, 0}, {14, 0.5f, 8}, slab);
    for (int c = 0; c < 6; ++c)
        for (int s = -1; s <= 1; s += 2)
            for (int d = 0; d < 4; ++d)
                b.Box({F(c) * 2.4f - 6, 0.5f + F(d) + 0.5f, F(s) * 3}, {0.9f, 1, 0.9f}, marble);
    for (int i = 0; i < 6; ++i) {
        b.Box({F(i) * 2.4f - 6, 4.75f, -3}, {2.4f, 0.5f, 1.2f}, slab);
        b.Box({F(i) * 2.4f - 6, 4.75f, 3}, {2.4f, 0.5f, 1.2f}, slab);
    }
    for (int i = 0; i < 7; ++i) b.Box({F(i) * 2 - 6, 5.25f, 0}, {2, 0.5f, 7.2f}, marble);
}

void Gatehouse(Builder& b, const MaterialRef& stone) {
    // Two piers joined by an arch of stepped blocks.
    for (int y = 0; y < 6; ++y)
        for (int s = -1; s <= 1; s += 2)
            for (int d = 0; d < 2; ++d) b.Box({F(s) * 3.5f, F(y) + 0.5f, F(d) - 0.5f}, {2, 1, 1}, stone);
    // Each course moves in by 0.7: centres 2.0, 1.3 and 0.6. The lowest block spans 1.2 to 2.8 and
    // so sits 0.3 deep on a pier whose inner face is at 2.5.
    for (int i = 0; i < 3; ++i)
        for (int s = -1; s <= 1; s += 2)
            for (int d = 0; d < 2; ++d)
                b.Box({F(s) * (2.0f - F(i) * 0.7f), 6.5f + F(i), F(d) - 0.5f}, {1.6f, 1, 1}, stone);
    for (int d = 0; d < 2; ++d) b.Box({0, 8.5f, F(d) - 0.5f}, {1.2f, 1, 1}, stone);
    for (int d = 0; d < 2; ++d) b.Box({0, 9.5f, F(d) - 0.5f}, {9, 1, 1}, stone);
}

void Silo(Builder& b, const MaterialRef& metal, const MaterialRef& cap) {
    // Unlike BrickTower, rows have no half-step, so the vertical joints run straight up. Fourteen
    // rows of 0.8 end at 11.2, exactly where the cap begins.
    for (int y = 0; y < 14; ++y)
        for (int i = 0; i < 10; ++i) {
            float a = F(i) * 36 * eng::kDeg2Rad;
            b.Box({std::sin(a) * 2.2f, F(y) * 0.8f + 0.4f, std::cos(a) * 2.2f}, {1.42f, 0.8f, 0.5f}, metal,
                  Quaternion::Euler(0, a * eng::kRad2Deg, 0));
        }
    b.Box({0, 11.45f, 0}, {5, 0.5f, 5}, cap);
}

MaterialRef Textured(const char* name, eng::Color c, const char* texture, float tiles = 1) {
    auto m = eng::MakeMaterial(name, c, eng::ProceduralTexture(texture));
    m->textureScale = {tiles, tiles};
    return m;
}

}  // namespace

void RegisterBlockStructures(eng::Engine& e) {
    // The lambdas below hold these locals by reference, which works because they all run before
    // the function returns.
    auto rainbow = MakeRainbowMaterials();
    MaterialRef wood = MakeWoodMaterial();
    MaterialRef steel = MakeMetalMaterial("GirderSteel", {0.55f, 0.58f, 0.62f, 1});
    // In the order of kBlockStructures.
    const std::function<void(Builder&)> builds[] = {
        [&](Builder& b) { Tower(b, rainbow); },          [&](Builder& b) { TwinTowers(b, rainbow); },
        [&](Builder& b) { Pyramid(b, rainbow); },        [&](Builder& b) { Castle(b, rainbow); },
        [&](Builder& b) { Bridge(b, rainbow, wood); },   [&](Builder& b) { Skyscraper(b, rainbow, steel); },
        [&](Builder& b) { Windmill(b, rainbow, wood); }, [&](Builder& b) { Dam(b, rainbow); },
        [&](Builder& b) { Staircase(b, rainbow); },      [&](Builder& b) { Dominoes(b, rainbow); },
    };
    // Pins only the table's length. Shapes and names are matched by index alone, so swapping two
    // entries on one side would register a shape under another's name.
    static_assert(std::size(kBlockStructures) == 10);
    for (size_t i = 0; i < std::size(kBlockStructures); ++i) {
        Builder b(e, kBlockStructures[i].templateName, false);
        builds[i](b);
        FinishBlocks(b);
    }
}

void RegisterDemolitionStructures(eng::Engine& e) {
    MaterialRef brick = Textured("WallBrick", {0.80f, 0.42f, 0.32f, 1}, "Bricks");
    MaterialRef paleBrick = Textured("TowerBrickPale", {0.86f, 0.78f, 0.64f, 1}, "Bricks");
    MaterialRef plaster = Textured("HousePlaster", {0.95f, 0.90f, 0.78f, 1}, "Grain");
    MaterialRef roof = Textured("RoofTiles", {0.70f, 0.28f, 0.20f, 1}, "Wood");
    MaterialRef marble = Textured("Marble", {0.92f, 0.92f, 0.90f, 1}, "Grain");
    MaterialRef slab = Textured("Slab", {0.72f, 0.70f, 0.66f, 1}, "Grain");
    MaterialRef stone = Textured("GateStone", {0.62f, 0.60f, 0.56f, 1}, "Bricks");
    MaterialRef metal = Textured("SiloPanels", {0.78f, 0.82f, 0.86f, 1}, "Checker");
    struct Def {
        float pieceMass;
        std::function<void(Builder&)> build;
    };
    // In the order of kDemolitionStructures.
    const Def defs[] = {
        {1.0f, [&](Builder& b) { BrickWall(b, brick); }},
        {1.0f, [&](Builder& b) { BrickTower(b, paleBrick); }},
        {1.2f, [&](Builder& b) { House(b, plaster, roof); }},
        {1.5f, [&](Builder& b) { ColumnHall(b, marble, slab); }},
        {1.5f, [&](Builder& b) { Gatehouse(b, stone); }},
        {0.8f, [&](Builder& b) { Silo(b, metal, slab); }},
    };
    static_assert(std::size(kDemolitionStructures) == 6);
    for (size_t i = 0; i < std::size(kDemolitionStructures); ++i) {
        Builder b(e, kDemolitionStructures[i].templateName, true);
        // The Builder's constructor positions just block roots, so this call gives demolition
        // roots the same spot.
        b.root().SetPosition({0, 0, kBuildZ});
        defs[i].build(b);
        FinishDemolition(b, defs[i].pieceMass);
    }
}

}  // namespace content::structures
