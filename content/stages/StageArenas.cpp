#include "content/stages/StageArenas.h"

#include <cmath>
#include <string>

#include "content/core/CoreMaterials.h"
#include "content/game/FarGround.h"
#include "content/props/PropCatalogue.h"
#include "game/stages/StageSky.h"

namespace content::stages {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Quaternion;
using eng::Vector3;
using stagekit::Deco;
using stagekit::Kit;
using stagekit::Loose;
using stagekit::Paint;
using stagekit::Solid;
using stagekit::Surface;

std::string Num(const char* base, int i) {
    return std::string(base) + std::to_string(i);
}

/// A ground slab whose top face lies at `top`, `w` by `d` large, centred at (x, z).
eng::SceneObject Ground(Kit& k, const char* name, eng::MaterialRef m, float x, float z, float w, float d,
                        float top = 0, float thickness = stagekit::kGroundThickness) {
    eng::SceneObject g =
        Solid(k, name, PrimitiveType::Cube, std::move(m), {x, top - thickness / 2, z}, {w, thickness, d});
    if (auto r = g.GetComponent<eng::MeshRenderer>()) r->castShadows = false;
    g.SetLayer(kGroundLayer);
    return g;
}

/// A simple tree: trunk and one or two cones of foliage.
void PineTree(Kit& k, int i, Vector3 at, float height, eng::MaterialRef trunk, eng::MaterialRef needles) {
    Solid(k, Num("Trunk", i), PrimitiveType::Cylinder, trunk, at + Vector3{0, height * 0.15f, 0},
          {0.5f, height * 0.15f, 0.5f});
    Solid(k, Num("Pine", i), PrimitiveType::Cone, needles, at + Vector3{0, height * 0.3f, 0},
          {height * 0.45f, height * 0.5f, height * 0.45f});
    Deco(k, Num("PineTop", i), PrimitiveType::Cone, needles, at + Vector3{0, height * 0.62f, 0},
         {height * 0.32f, height * 0.38f, height * 0.32f});
}

/// A ring of `count` positions at `radius` around the origin, starting at `phase` degrees.
Vector3 OnRing(int i, int count, float radius, float phase = 0, float y = 0) {
    float a = (phase + 360.0f * static_cast<float>(i) / static_cast<float>(count)) * eng::kDeg2Rad;
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}

}  // namespace

// The play floor of the original sandbox: a soft green checkerboard with nothing on it.
void BuildToyPlain(Kit& k) {
    constexpr float kSize = 200;
    constexpr float kTile = 4;  // the checker repeats every 4 units
    Ground(k, "Floor", MakeFloorMaterial(kSize / kTile), 0, 0, kSize, kSize);
    BuildFarGround(k.e, kTile, k.root);
    stagekit::CleanupVolume(k, {0, -60, 0}, {4000, 40, 4000});
    // High and from the right, a little behind the camera: faces towards the player stay lit and the
    // shadows fall to the left where the player sees them.
    stagekit::Sun(k, {46, -64, 0}, 1.05f);
    // A few giant toy blocks far out on the plain, loose so that a blast can scatter them.
    auto toys = MakeRainbowMaterials();
    for (int i = 0; i < 8; ++i) {
        // Every third is a round block; the cylinder primitive is twice as tall as the cube, so it
        // stands on its own half-height to rest on the floor instead of popping out of it.
        bool round = i % 3 == 2;
        Vector3 at = OnRing(i, 8, 70, 20, round ? 4.0f : 2.0f);
        Loose(k, Num("ToyBlock", i), round ? PrimitiveType::Cylinder : PrimitiveType::Cube, toys[i], at,
              {4, 4, 4}, 40, Quaternion::Euler(0, 25.0f * static_cast<float>(i), 0));
    }
}

// Two streets crossing in the middle, kerbed pavements, blocks of buildings on the four corners,
// street lamps, and parked cars, cones and crates that a blast throws about.
void BuildCityBlock(Kit& k) {
    auto asphalt = Surface("Asphalt", {0.30f, 0.31f, 0.33f, 1}, "Grain", 40, 0.05f);
    auto pavement = Surface("Pavement", {0.70f, 0.69f, 0.66f, 1}, "Checker", 30);
    auto kerb = Paint("Kerb", {0.82f, 0.81f, 0.78f, 1});
    auto marking = Paint("RoadMarking", {0.96f, 0.93f, 0.70f, 1});
    auto brick = Surface("BuildingBrick", {0.78f, 0.52f, 0.42f, 1}, "Bricks", 4);
    auto concrete = Surface("BuildingConcrete", {0.72f, 0.74f, 0.78f, 1}, "Grain", 6);
    auto glass = Paint("Windows", {0.35f, 0.52f, 0.70f, 1}, 0.8f);
    auto lampPost = eng::MakeMaterial("LampPost", {0.22f, 0.24f, 0.27f, 1});
    auto lampGlow = Paint("LampGlow", {1.0f, 0.93f, 0.65f, 1});
    lampGlow->unlit = true;
    auto cone = Paint("TrafficCone", {0.98f, 0.45f, 0.10f, 1});
    auto crate = MakeWoodMaterial();

    // The whole block sits on asphalt; pavement squares rise 0.2 above it between the streets.
    Ground(k, "Floor", asphalt, 0, 0, 240, 240);
    BuildFarGround(k.e, 6, k.root, asphalt);
    constexpr float kStreet = 16;   // street width
    constexpr float kQuarter = 52;  // pavement square edge
    for (int qx = -1; qx <= 1; qx += 2)
        for (int qz = -1; qz <= 1; qz += 2) {
            float cx = static_cast<float>(qx) * (kStreet / 2 + kQuarter / 2);
            float cz = static_cast<float>(qz) * (kStreet / 2 + kQuarter / 2);
            int q = (qx + 1) + (qz + 1) / 2;
            Ground(k, Num("Pavement", q).c_str(), pavement, cx, cz, kQuarter, kQuarter, 0.2f, 0.4f);
            // Kerb stones along the two street sides of the square.
            Solid(k, Num("KerbX", q), PrimitiveType::Cube, kerb,
                  {cx, 0.12f, cz - static_cast<float>(qz) * kQuarter / 2}, {kQuarter, 0.24f, 0.5f});
            Solid(k, Num("KerbZ", q), PrimitiveType::Cube, kerb,
                  {cx - static_cast<float>(qx) * kQuarter / 2, 0.12f, cz}, {0.5f, 0.24f, kQuarter});
        }
    // Centre line dashes on both streets.
    for (int i = 0; i < 12; ++i) {
        float t = -55 + static_cast<float>(i) * 10;
        if (std::fabs(t) < 9) continue;
        Deco(k, Num("DashX", i), PrimitiveType::Cube, marking, {t, 0.01f, 0}, {4, 0.02f, 0.3f});
        Deco(k, Num("DashZ", i), PrimitiveType::Cube, marking, {0, 0.01f, t}, {0.3f, 0.02f, 4});
    }
    // Buildings on the outer edges of the squares, so the middle stays open for building.
    int b = 0;
    for (int side = 0; side < 4; ++side)
        for (int j = 0; j < 4; ++j) {
            float along = -48 + static_cast<float>(j) * 32;
            if (std::fabs(along) < 12) along += along < 0 ? -6 : 6;
            float h = 14 + static_cast<float>((side * 7 + j * 5) % 4) * 9;
            float w = 18, d = 16;
            Vector3 at = side == 0   ? Vector3{along, h / 2, 62}
                         : side == 1 ? Vector3{along, h / 2, -62}
                         : side == 2 ? Vector3{62, h / 2, along}
                                     : Vector3{-62, h / 2, along};
            Vector3 size = side < 2 ? Vector3{w, h, d} : Vector3{d, h, w};
            eng::MaterialRef wall = (side + j) % 2 ? brick : concrete;
            Solid(k, Num("Building", b), PrimitiveType::Cube, wall, at, size);
            // A glass band on the street face of each building.
            Vector3 face = side == 0   ? Vector3{0, 0, -d / 2 - 0.05f}
                           : side == 1 ? Vector3{0, 0, d / 2 + 0.05f}
                           : side == 2 ? Vector3{-d / 2 - 0.05f, 0, 0}
                                       : Vector3{d / 2 + 0.05f, 0, 0};
            Vector3 band = side < 2 ? Vector3{w * 0.8f, h * 0.7f, 0.1f} : Vector3{0.1f, h * 0.7f, w * 0.8f};
            Deco(k, Num("Windows", b), PrimitiveType::Cube, glass, at + face + Vector3{0, h * 0.05f, 0},
                 band);
            Deco(k, Num("Roof", b), PrimitiveType::Cube, concrete, at + Vector3{0, h / 2 + 0.3f, 0},
                 size * 0.9f + Vector3{0, 0.6f - size.y * 0.9f, 0});
            ++b;
        }
    // Street lamps on the pavement corners.
    for (int i = 0; i < 8; ++i) {
        float sx = (i & 1) ? 1.0f : -1.0f, sz = (i & 2) ? 1.0f : -1.0f;
        float far = (i & 4) ? 40.0f : 11.0f;
        Vector3 at{sx * (kStreet / 2 + 1.2f), 0.2f, sz * far};
        Solid(k, Num("LampPost", i), PrimitiveType::Cylinder, lampPost, at + Vector3{0, 3.5f, 0},
              {0.3f, 3.5f, 0.3f});
        Deco(k, Num("Lamp", i), PrimitiveType::Sphere, lampGlow, at + Vector3{0, 7.2f, 0},
             {0.9f, 0.9f, 0.9f});
    }
    // Parked cars: a body and a cabin, loose as one.
    eng::Color carColors[] = {{0.85f, 0.15f, 0.15f, 1},
                              {0.15f, 0.35f, 0.80f, 1},
                              {0.95f, 0.80f, 0.20f, 1},
                              {0.20f, 0.60f, 0.35f, 1}};
    for (int i = 0; i < 4; ++i) {
        auto paint = Paint(Num("CarPaint", i).c_str(), carColors[i], 0.6f);
        Vector3 at = i < 2 ? Vector3{-5.5f, 0.9f, 40.0f + static_cast<float>(i) * 7}
                           : Vector3{40.0f + static_cast<float>(i) * 7, 0.9f, 5.5f};
        auto rot = i < 2 ? Quaternion::Identity() : Quaternion::Euler(0, 90, 0);
        eng::SceneObject car =
            Loose(k, Num("Car", i), PrimitiveType::Cube, paint, at, {2.2f, 1.2f, 4.6f}, 80, rot);
        Kit carKit{k.e, car};
        Solid(carKit, "Cabin", PrimitiveType::Cube, glass, {0, 0.85f, -0.2f}, {0.9f, 0.6f, 0.5f}, {},
              "Untagged");
    }
    // A row of cones across each end of the street, clear of the kerbs at its edges.
    for (int i = 0; i < 10; ++i) {
        Vector3 at{-6.0f + static_cast<float>(i % 5) * 3, 0.6f, (i < 5 ? 33.0f : -33.0f)};
        Loose(k, Num("TrafficCone", i), PrimitiveType::Cone, cone, at, {0.8f, 1.2f, 0.8f}, 2);
    }
    for (int i = 0; i < 6; ++i)
        Loose(k, Num("Crate", i), PrimitiveType::Cube, crate,
              {36.0f + static_cast<float>(i % 3) * 1.6f, 1.0f + static_cast<float>(i / 3) * 1.6f, -40},
              {1.5f, 1.5f, 1.5f}, 6);
    stagekit::CleanupVolume(k, {0, -60, 0}, {4000, 40, 4000});
    stagekit::Sun(k, {46, -64, 0}, 1.0f);
}

// Rolling sand with dunes around a flat pan, sandstone rocks, cacti, a ruined wall and barrels.
void BuildDesert(Kit& k) {
    auto sand = Surface("Sand", {0.84f, 0.66f, 0.40f, 1}, "Grain", 50, 0.05f);
    auto duneSand = Surface("DuneSand", {0.90f, 0.75f, 0.50f, 1}, "Grain", 8, 0.05f);
    auto rock = Surface("Sandstone", {0.72f, 0.48f, 0.32f, 1}, "Ground", 2);
    auto cactus = Paint("Cactus", {0.30f, 0.55f, 0.28f, 1});
    auto barrel = Paint("RustyBarrel", {0.62f, 0.30f, 0.18f, 1}, 0.4f);
    auto ruin = Surface("RuinBricks", {0.86f, 0.70f, 0.50f, 1}, "Bricks", 3);

    Ground(k, "Floor", sand, 0, 0, 300, 300);
    BuildFarGround(k.e, 6, k.root, sand);
    // Dunes: flattened spheres half sunk into the sand, ringed around the pan.
    for (int i = 0; i < 14; ++i) {
        float r = 62 + static_cast<float>((i * 37) % 5) * 12;
        Vector3 at = OnRing(i, 14, r, 10);
        float w = 26 + static_cast<float>((i * 13) % 4) * 8;
        Solid(k, Num("Dune", i), PrimitiveType::Sphere, duneSand, at,
              {w, 9 + static_cast<float>(i % 3) * 4, w * 0.7f},
              Quaternion::Euler(0, static_cast<float>(i) * 47, 0));
    }
    for (int i = 0; i < 10; ++i) {
        Vector3 at = OnRing(i, 10, 40 + static_cast<float>(i % 3) * 6, 25, 1.2f);
        float s = 2.5f + static_cast<float>(i % 4);
        Solid(k, Num("Rock", i), PrimitiveType::Sphere, rock, at, {s * 1.4f, s, s * 1.1f},
              Quaternion::Euler(10, static_cast<float>(i) * 61, 5));
    }
    for (int i = 0; i < 8; ++i) {
        Vector3 at = OnRing(i, 8, 48, 5);
        Solid(k, Num("Cactus", i), PrimitiveType::Cylinder, cactus, at + Vector3{0, 2.5f, 0},
              {0.9f, 2.5f, 0.9f});
        Solid(k, Num("CactusArm", i), PrimitiveType::Cylinder, cactus, at + Vector3{0.9f, 3.0f, 0},
              {0.5f, 1.0f, 0.5f}, Quaternion::Euler(0, 0, -35));
    }
    // A ruined wall on the far side of the pan.
    for (int i = 0; i < 7; ++i) {
        float h = 2 + static_cast<float>((i * 5) % 4) * 1.5f;
        Solid(k, Num("RuinWall", i), PrimitiveType::Cube, ruin,
              {-18.0f + static_cast<float>(i) * 6, h / 2, 44}, {5.5f, h, 1.5f});
    }
    for (int i = 0; i < 6; ++i)
        Loose(k, Num("Barrel", i), PrimitiveType::Cylinder, barrel,
              {34.0f + static_cast<float>(i % 3) * 1.5f, 0.9f, -34.0f - static_cast<float>(i / 3) * 1.5f},
              {1.2f, 0.9f, 1.2f}, 8);
    stagekit::CleanupVolume(k, {0, -60, 0}, {4000, 40, 4000});
    stagekit::Sun(k, {62, -20, 0}, 1.25f, {1.0f, 0.92f, 0.78f, 1});
}

// A snow field ringed by pine woods and drifts, a frozen pond, snowmen and ice blocks.
void BuildSnowField(Kit& k) {
    auto snow = Surface("Snow", {0.94f, 0.96f, 1.0f, 1}, "Grain", 40, 0.25f);
    auto drift = Surface("Drift", {0.90f, 0.93f, 0.99f, 1}, "Grain", 6, 0.25f);
    auto ice = Paint("Ice", {0.70f, 0.86f, 0.98f, 1}, 0.9f);
    auto trunk = Paint("Bark", {0.36f, 0.25f, 0.17f, 1});
    auto needles = Paint("SnowPine", {0.16f, 0.36f, 0.28f, 1});
    auto carrot = Paint("Carrot", {0.98f, 0.50f, 0.10f, 1});

    Ground(k, "Floor", snow, 0, 0, 260, 260);
    BuildFarGround(k.e, 6.5f, k.root, snow);
    Ground(k, "FrozenPond", ice, 40, 46, 30, 20, 0.05f, 0.2f);
    for (int i = 0; i < 18; ++i) {
        Vector3 at = OnRing(i, 18, 66 + static_cast<float>((i * 29) % 3) * 10, 7);
        PineTree(k, i, at, 14 + static_cast<float>((i * 11) % 4) * 3, trunk, needles);
    }
    for (int i = 0; i < 10; ++i) {
        Vector3 at = OnRing(i, 10, 48, 30);
        Solid(k, Num("Drift", i), PrimitiveType::Sphere, drift, at, {14, 4, 8},
              Quaternion::Euler(0, static_cast<float>(i) * 36 + 90, 0));
    }
    for (int i = 0; i < 4; ++i) {
        Vector3 at = OnRing(i, 4, 38, 45);
        eng::SceneObject body =
            Loose(k, Num("Snowman", i), PrimitiveType::Sphere, snow, at + Vector3{0, 1.5f, 0}, {3, 3, 3}, 12);
        Kit man{k.e, body};
        Solid(man, "Head", PrimitiveType::Sphere, snow, {0, 0.75f, 0}, {0.62f, 0.62f, 0.62f}, {}, "Untagged");
        Deco(man, "Nose", PrimitiveType::Cone, carrot, {0, 0.78f, 0.3f}, {0.08f, 0.2f, 0.08f},
             Quaternion::Euler(90, 0, 0));
    }
    for (int i = 0; i < 6; ++i)
        Loose(k, Num("IceBlock", i), PrimitiveType::Cube, ice,
              {-36.0f - static_cast<float>(i % 2) * 2.2f, 1.0f + static_cast<float>(i / 2) * 2.05f, -34},
              {2, 2, 2}, 10);
    stagekit::CleanupVolume(k, {0, -60, 0}, {4000, 40, 4000});
    stagekit::Sun(k, {35, -50, 0}, 0.95f, {0.88f, 0.93f, 1.0f, 1});
}

// A quay of stone on the near side, water beyond it with a wooden pier running out over it, bollards,
// a lighthouse, stacked containers and loose crates and barrels. Whatever goes into the water sinks to
// the harbour bed.
void BuildHarbour(Kit& k) {
    auto quay = Surface("QuayStone", {0.62f, 0.62f, 0.60f, 1}, "Checker", 30);
    auto wall = Surface("QuayWall", {0.50f, 0.50f, 0.50f, 1}, "Bricks", 8);
    auto water = Paint("Water", {0.16f, 0.42f, 0.62f, 0.78f}, 0.9f);
    water->transparent = true;
    auto bed = Surface("HarbourBed", {0.42f, 0.40f, 0.30f, 1}, "Ground", 30);
    auto planks = MakeWoodMaterial();
    auto post = Paint("PierPost", {0.33f, 0.24f, 0.16f, 1});
    auto bollard = Paint("Bollard", {0.15f, 0.16f, 0.18f, 1});
    auto white = Paint("LighthouseWhite", {0.95f, 0.95f, 0.93f, 1});
    auto red = Paint("LighthouseRed", {0.85f, 0.18f, 0.16f, 1});
    eng::Color containerColors[] = {
        {0.75f, 0.20f, 0.15f, 1}, {0.15f, 0.40f, 0.70f, 1}, {0.20f, 0.55f, 0.30f, 1}};
    auto barrel = Paint("OilBarrel", {0.20f, 0.35f, 0.60f, 1}, 0.4f);

    // Land: the quay covers z from -130 to 40; the water basin lies beyond.
    Ground(k, "Floor", quay, 0, -45, 260, 170);
    Solid(k, "QuayWall", PrimitiveType::Cube, wall, {0, -4, 40.5f}, {260, 8, 1});
    Ground(k, "HarbourBed", bed, 0, 110, 260, 140, -8, 1);
    // The sea runs on to the horizon all round.
    Deco(k, "Water", PrimitiveType::Plane, water, {0, -1.5f, 0}, {400, 1, 400});
    // The pier: a deck on posts out over the water.
    Ground(k, "Pier", planks, 0, 75, 10, 70, 0.2f, 0.4f);
    for (int i = 0; i < 8; ++i)
        for (int s = -1; s <= 1; s += 2)
            Solid(k, Num(s < 0 ? "PierPostL" : "PierPostR", i), PrimitiveType::Cylinder, post,
                  {static_cast<float>(s) * 4.4f, -4, 44.0f + static_cast<float>(i) * 9.5f}, {0.6f, 4, 0.6f});
    for (int i = 0; i < 10; ++i)
        Solid(k, Num("Bollard", i), PrimitiveType::Cylinder, bollard,
              {-60.0f + static_cast<float>(i) * 13.3f, 0.5f, 38}, {0.8f, 0.5f, 0.8f});
    // The lighthouse at the end of a breakwater on the right.
    Ground(k, "Breakwater", wall, 70, 80, 10, 80, 0.5f, 10);
    for (int i = 0; i < 5; ++i)
        Solid(k, Num("Lighthouse", i), PrimitiveType::Cylinder, i % 2 ? red : white,
              {70, 0.5f + 2.5f + static_cast<float>(i) * 5, 115},
              {5.0f - static_cast<float>(i) * 0.4f, 2.5f, 5.0f - static_cast<float>(i) * 0.4f});
    // Container stacks on the quay behind the building area.
    for (int i = 0; i < 9; ++i) {
        auto m = Paint(Num("Container", i).c_str(), containerColors[i % 3], 0.4f);
        Solid(k, Num("Container", i), PrimitiveType::Cube, m,
              {-70.0f + static_cast<float>(i % 3) * 7, 1.3f + static_cast<float>(i / 3) * 2.6f, -50},
              {6, 2.6f, 12});
    }
    for (int i = 0; i < 6; ++i)
        Loose(
            k, Num("Crate", i), PrimitiveType::Cube, planks,
            {-3.0f + static_cast<float>(i % 2) * 1.6f, 0.2f + 0.75f + static_cast<float>(i / 2) * 1.55f, 95},
            {1.5f, 1.5f, 1.5f}, 5);
    for (int i = 0; i < 6; ++i)
        Loose(k, Num("Barrel", i), PrimitiveType::Cylinder, barrel,
              {36.0f + static_cast<float>(i) * 1.4f, 0.9f, 34}, {1.2f, 0.9f, 1.2f}, 8);
    stagekit::CleanupVolume(k, {0, -60, 0}, {4000, 40, 4000});
    stagekit::Sun(k, {45, -60, 0}, 1.0f);
}

// A hexagonal deck floating in space under the night sky: rails, antenna masts, glowing pads, and a
// few cargo pods. Whatever goes over the edge falls away into the dark.
void BuildSpacePlatform(Kit& k) {
    auto deck = Surface("DeckPlate", {0.55f, 0.58f, 0.64f, 1}, "Checker", 24, 0.6f);
    auto hull = Paint("PlatformHull", {0.30f, 0.32f, 0.38f, 1}, 0.7f);
    auto rail = Paint("Rail", {0.80f, 0.82f, 0.86f, 1}, 0.8f);
    auto glow = Paint("PadGlow", {0.30f, 0.85f, 1.0f, 1});
    glow->unlit = true;
    auto warn = Paint("WarnLight", {1.0f, 0.35f, 0.25f, 1});
    warn->unlit = true;
    auto pod = Paint("CargoPod", {0.90f, 0.90f, 0.94f, 1}, 0.8f);
    auto planet = Paint("Planet", {0.35f, 0.55f, 0.95f, 1});
    planet->unlit = true;
    auto moon = Paint("Moon", {0.85f, 0.82f, 0.75f, 1});
    moon->unlit = true;

    // The deck: a wide slab with a thick hull under it, and six outriggers.
    Ground(k, "Floor", deck, 0, 0, 120, 120);
    Solid(k, "Hull", PrimitiveType::Cylinder, hull, {0, -6, 0}, {90, 4.5f, 90});
    for (int i = 0; i < 6; ++i) {
        Vector3 at = OnRing(i, 6, 72, 30, -0.75f);
        Solid(k, Num("Outrigger", i), PrimitiveType::Cube, deck, at, {18, 1.5f, 18},
              Quaternion::Euler(0, 30.0f + 60.0f * static_cast<float>(i), 0));
        Deco(k, Num("Beacon", i), PrimitiveType::Sphere, warn, at + Vector3{0, 1.4f, 0}, {1.2f, 1.2f, 1.2f});
    }
    // Railing posts and bars along the deck edge, with gaps at the outriggers.
    for (int side = 0; side < 4; ++side)
        for (int s = -1; s <= 1; s += 2) {
            float along = static_cast<float>(s) * 36;
            Vector3 at = side == 0   ? Vector3{along, 1.1f, 59.5f}
                         : side == 1 ? Vector3{along, 1.1f, -59.5f}
                         : side == 2 ? Vector3{59.5f, 1.1f, along}
                                     : Vector3{-59.5f, 1.1f, along};
            Vector3 size = side < 2 ? Vector3{44, 0.25f, 0.25f} : Vector3{0.25f, 0.25f, 44};
            Solid(k, Num("Rail", side * 2 + (s + 1) / 2), PrimitiveType::Cube, rail, at, size);
        }
    // Landing pads with glowing rings, and antenna masts.
    for (int i = 0; i < 4; ++i) {
        Vector3 at = OnRing(i, 4, 44, 45, 0.02f);
        Deco(k, Num("Pad", i), PrimitiveType::Cylinder, glow, at, {10, 0.03f, 10});
        Solid(k, Num("Mast", i), PrimitiveType::Cylinder, rail, OnRing(i, 4, 54, 0, 8), {0.6f, 8, 0.6f});
        Deco(k, Num("MastLight", i), PrimitiveType::Sphere, warn, OnRing(i, 4, 54, 0, 16.5f), {1, 1, 1});
    }
    for (int i = 0; i < 5; ++i)
        Loose(k, Num("CargoPod", i), PrimitiveType::Capsule, pod, OnRing(i, 5, 36, 10, 1.5f),
              {1.6f, 1.5f, 1.6f}, 15, Quaternion::Euler(0, 0, 90));
    // A planet and its moon hang in the sky.
    Deco(k, "Planet", PrimitiveType::Sphere, planet, {-260, 120, 520}, {220, 220, 220});
    Deco(k, "Moon", PrimitiveType::Sphere, moon, {180, 210, 600}, {50, 50, 50});
    k.root.AddComponent<game::StageSky>()->night = true;
    stagekit::CleanupVolume(k, {0, -80, 0}, {4000, 40, 4000});
    stagekit::Sun(k, {30, 60, 0}, 0.85f, {0.80f, 0.85f, 1.0f, 1});
}

// A football stadium: a striped pitch with goals and lines, a running track, stepped stands on all
// four sides, floodlight towers, and loose balls and kit boxes.
void BuildStadium(Kit& k) {
    auto grassA = Surface("PitchA", {0.30f, 0.62f, 0.28f, 1}, "Grass", 10, 0.05f);
    auto grassB = Surface("PitchB", {0.26f, 0.55f, 0.25f, 1}, "Grass", 10, 0.05f);
    auto track = Surface("Track", {0.72f, 0.30f, 0.22f, 1}, "Grain", 40, 0.05f);
    auto line = Paint("PitchLine", {0.97f, 0.97f, 0.97f, 1});
    line->unlit = true;
    auto stand = Surface("Stand", {0.62f, 0.64f, 0.68f, 1}, "Grain", 8);
    auto seatsA = Paint("SeatsBlue", {0.18f, 0.32f, 0.72f, 1});
    auto seatsB = Paint("SeatsRed", {0.78f, 0.20f, 0.20f, 1});
    auto metal = eng::MakeMaterial("FloodMast", {0.55f, 0.57f, 0.60f, 1});
    auto lamp = Paint("FloodLamp", {1.0f, 0.98f, 0.85f, 1});
    lamp->unlit = true;
    auto ball = Paint("Football", {0.96f, 0.96f, 0.96f, 1}, 0.5f);
    auto box = MakeWoodMaterial();

    // The ground the tank may roam: x from -120 to 120, z from -120 to 180; the pitch centre is at z 30.
    Ground(k, "Floor", track, 0, 30, 240, 300);
    BuildFarGround(k.e, 7.5f, k.root, track);
    constexpr float kPitchZ = 30, kPitchW = 70, kPitchL = 110;
    for (int i = 0; i < 11; ++i) {
        float z = kPitchZ - kPitchL / 2 + (static_cast<float>(i) + 0.5f) * kPitchL / 11;
        Deco(k, Num("PitchStripe", i), PrimitiveType::Cube, i % 2 ? grassA : grassB, {0, 0.01f, z},
             {kPitchW, 0.02f, kPitchL / 11});
    }
    auto lineAt = [&](const char* n, Vector3 p, Vector3 s) { Deco(k, n, PrimitiveType::Cube, line, p, s); };
    lineAt("TouchLineL", {-kPitchW / 2, 0.03f, kPitchZ}, {0.3f, 0.02f, kPitchL});
    lineAt("TouchLineR", {kPitchW / 2, 0.03f, kPitchZ}, {0.3f, 0.02f, kPitchL});
    lineAt("GoalLineN", {0, 0.03f, kPitchZ - kPitchL / 2}, {kPitchW, 0.02f, 0.3f});
    lineAt("GoalLineF", {0, 0.03f, kPitchZ + kPitchL / 2}, {kPitchW, 0.02f, 0.3f});
    lineAt("HalfwayLine", {0, 0.03f, kPitchZ}, {kPitchW, 0.02f, 0.3f});
    Deco(k, "CentreSpot", PrimitiveType::Cylinder, line, {0, 0.03f, kPitchZ}, {1, 0.01f, 1});
    // Goals: two posts and a crossbar at each end.
    for (int g = 0; g < 2; ++g) {
        float z = g ? kPitchZ + kPitchL / 2 : kPitchZ - kPitchL / 2;
        for (int s = -1; s <= 1; s += 2)
            Solid(k, Num(g ? "GoalPostF" : "GoalPostN", (s + 1) / 2), PrimitiveType::Cylinder, line,
                  {static_cast<float>(s) * 3.7f, 1.25f, z}, {0.25f, 1.25f, 0.25f});
        Solid(k, g ? "CrossbarF" : "CrossbarN", PrimitiveType::Cube, line, {0, 2.5f, z},
              {7.6f, 0.25f, 0.25f});
    }
    // Stepped stands on the four sides.
    for (int side = 0; side < 4; ++side)
        for (int step = 0; step < 5; ++step) {
            float out = 8.0f + static_cast<float>(step) * 4;
            float h = 1.5f + static_cast<float>(step) * 1.8f;
            bool ends = side < 2;
            Vector3 at = side == 0   ? Vector3{0, h / 2, kPitchZ + kPitchL / 2 + out}
                         : side == 1 ? Vector3{0, h / 2, kPitchZ - kPitchL / 2 - out}
                         : side == 2 ? Vector3{kPitchW / 2 + out, h / 2, kPitchZ}
                                     : Vector3{-kPitchW / 2 - out, h / 2, kPitchZ};
            Vector3 size = ends ? Vector3{kPitchW + 30, h, 4} : Vector3{4, h, kPitchL + 10};
            Solid(k, Num("Stand", side * 5 + step), PrimitiveType::Cube, stand, at, size);
            Deco(k, Num("Seats", side * 5 + step), PrimitiveType::Cube, (side + step) % 2 ? seatsA : seatsB,
                 at + Vector3{0, h / 2 + 0.15f, 0}, Vector3{size.x * 0.98f, 0.3f, size.z * 0.98f});
        }
    // Floodlight towers in the four corners.
    for (int i = 0; i < 4; ++i) {
        float sx = (i & 1) ? 1.0f : -1.0f, sz = (i & 2) ? 1.0f : -1.0f;
        Vector3 at{sx * (kPitchW / 2 + 34), 0, kPitchZ + sz * (kPitchL / 2 + 34)};
        Solid(k, Num("FloodMast", i), PrimitiveType::Cylinder, metal, at + Vector3{0, 18, 0},
              {1.2f, 18, 1.2f});
        Deco(k, Num("FloodLamp", i), PrimitiveType::Cube, lamp, at + Vector3{0, 37, 0}, {7, 3.5f, 1},
             Quaternion::LookRotation(Vector3{-sx, -0.6f, -sz}));
    }
    for (int i = 0; i < 6; ++i)
        Loose(k, Num("Football", i), PrimitiveType::Sphere, ball,
              {-30.0f + static_cast<float>(i) * 12, 0.6f, 62}, {1.1f, 1.1f, 1.1f}, 1);
    for (int i = 0; i < 4; ++i)
        Loose(k, Num("KitBox", i), PrimitiveType::Cube, box, {40, 0.75f + static_cast<float>(i) * 1.5f, -20},
              {1.5f, 1.5f, 1.5f}, 5);
    stagekit::CleanupVolume(k, {0, -60, 0}, {4000, 40, 4000});
    stagekit::Sun(k, {46, -64, 0}, 1.05f);
}

}  // namespace content::stages
