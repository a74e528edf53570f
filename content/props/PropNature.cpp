// Trees, plants, rocks and street furniture of the first panel, and the buildings of the second
// panel that stand only on the ground.

#include "content/props/PropBuilder.h"
#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace palette;

void Trees(PropBuilder& b) {
    eng::SceneObject pine = b.Begin("Pine Tree", 3);
    b.Add(pine, {PrimitiveType::Cylinder, kDarkBrown, {0, 0.6f, 0}, {0.4f, 1.2f, 0.4f}}, "Trunk");
    for (int i = 0; i < 3; ++i)
        b.Add(pine,
              {PrimitiveType::Cone,
               kDarkGreen,
               {0, 1.6f + i * 0.9f, 0},
               Vector3{2.4f, 1.6f, 2.4f} * (1 - i * 0.25f)},
              "Needles");

    eng::SceneObject oak = b.Begin("Oak Tree", 3);
    b.Add(oak, {PrimitiveType::Cylinder, kBrown, {0, 1.0f, 0}, {0.5f, 2.0f, 0.5f}}, "Trunk");
    b.Add(oak, {PrimitiveType::Sphere, kGreen, {0, 2.8f, 0}, {2.4f, 2.0f, 2.4f}}, "Crown");
    b.Add(oak, Detail(PrimitiveType::Sphere, kGreen, {0.7f, 2.4f, 0.3f}, {1.4f, 1.2f, 1.4f}), "Crown");
    b.Add(oak, Detail(PrimitiveType::Sphere, kDarkGreen, {-0.6f, 2.5f, -0.4f}, {1.4f, 1.2f, 1.4f}), "Crown");

    eng::SceneObject birch = b.Begin("Birch Tree", 2);
    b.Add(birch, {PrimitiveType::Cylinder, kWhite, {0, 1.4f, 0}, {0.3f, 2.8f, 0.3f}}, "Trunk");
    for (float y : {0.8f, 1.6f, 2.3f})
        b.Add(birch, Detail(PrimitiveType::Cylinder, kBlack, {0, y, 0}, {0.31f, 0.08f, 0.31f}), "Mark");
    b.Add(birch, {PrimitiveType::Sphere, {0.55f, 0.8f, 0.25f, 1}, {0, 3.2f, 0}, {1.5f, 2.0f, 1.5f}}, "Crown");

    eng::SceneObject palm = b.Begin("Palm Tree", 2);
    for (int i = 0; i < 5; ++i)
        b.Add(palm,
              {PrimitiveType::Cylinder,
               {0.62f, 0.46f, 0.28f, 1},
               {i * 0.06f, 0.35f + i * 0.65f, 0},
               {0.36f, 0.66f, 0.36f},
               {0, 0, -3.0f * i}},
              "Trunk");
    for (int i = 0; i < 6; ++i)
        b.Add(
            palm,
            {PrimitiveType::Cube, kGreen, {0.3f, 3.35f, 0}, {0.4f, 0.06f, 2.4f}, {20, i * 60.0f, 0}, i == 0},
            "Leaf");
    b.Add(palm, Detail(PrimitiveType::Sphere, kDarkBrown, {0.3f, 3.2f, 0.2f}, {0.3f, 0.3f, 0.3f}), "Coconut");

    eng::SceneObject bush = b.Begin("Bush", 1);
    for (int i = 0; i < 4; ++i)
        b.Add(bush,
              {PrimitiveType::Sphere,
               i % 2 ? kGreen : kDarkGreen,
               {(i - 1.5f) * 0.35f, 0.45f + (i % 2) * 0.15f, (i % 2) * 0.2f},
               {0.9f, 0.8f, 0.9f},
               {},
               i == 0},
              "Leaves");

    eng::SceneObject flower = b.Begin("Sunflower", 0.3f);
    b.Add(flower, {PrimitiveType::Cylinder, kGreen, {0, 0.8f, 0}, {0.1f, 1.6f, 0.1f}}, "Stem");
    b.Add(flower, {PrimitiveType::Cylinder, kYellow, {0, 1.7f, 0.05f}, {0.9f, 0.06f, 0.9f}, {90, 0, 0}},
          "Petals");
    b.Add(flower,
          Detail(PrimitiveType::Cylinder, kDarkBrown, {0, 1.7f, 0.1f}, {0.4f, 0.06f, 0.4f}, {90, 0, 0}),
          "Seeds");
    b.Add(flower, Detail(PrimitiveType::Cube, kGreen, {0.2f, 0.7f, 0}, {0.4f, 0.04f, 0.2f}, {0, 0, 20}),
          "Leaf");

    eng::SceneObject rock = b.Begin("Boulder", 6);
    b.Add(rock, {PrimitiveType::Sphere, kGrey, {0, 0.6f, 0}, {1.8f, 1.2f, 1.5f}}, "Rock");
    b.Add(rock, Detail(PrimitiveType::Sphere, kDarkGrey, {0.5f, 0.4f, 0.3f}, {0.9f, 0.7f, 0.9f}), "Rock");
}

void Street(PropBuilder& b) {
    eng::SceneObject fence = b.Begin("Fence", 1);
    for (float x : {-1.2f, 0.0f, 1.2f})
        b.Add(fence, {PrimitiveType::Cube, kWhite, {x, 0.6f, 0}, {0.16f, 1.2f, 0.16f}}, "Post");
    for (float y : {0.45f, 0.95f})
        b.Add(fence, {PrimitiveType::Cube, kWhite, {0, y, 0}, {2.6f, 0.14f, 0.08f}}, "Rail");

    eng::SceneObject lamp = b.Begin("Street Lamp", 2);
    b.Add(lamp, {PrimitiveType::Cylinder, kDarkGrey, {0, 0.1f, 0}, {0.5f, 0.2f, 0.5f}}, "Foot");
    b.Add(lamp, {PrimitiveType::Cylinder, kDarkGrey, {0, 1.8f, 0}, {0.16f, 3.6f, 0.16f}}, "Pole");
    b.Add(lamp, Detail(PrimitiveType::Cube, kDarkGrey, {0, 3.65f, 0.35f}, {0.2f, 0.12f, 0.8f}), "Arm");
    b.Add(lamp, Glowing(PrimitiveType::Sphere, {1, 0.95f, 0.7f, 1}, {0, 3.5f, 0.7f}, {0.4f, 0.4f, 0.4f}),
          "Bulb");

    eng::SceneObject mailbox = b.Begin("Mailbox", 1);
    b.Add(mailbox, {PrimitiveType::Cube, kBrown, {0, 0.5f, 0}, {0.16f, 1.0f, 0.16f}}, "Post");
    b.Add(mailbox, {PrimitiveType::Cube, kBlue, {0, 1.2f, 0}, {0.5f, 0.45f, 0.8f}}, "Box");
    b.Add(mailbox, Detail(PrimitiveType::Cylinder, kBlue, {0, 1.42f, 0}, {0.5f, 0.8f, 0.45f}, {90, 0, 0}),
          "Lid");
    b.Add(mailbox, Detail(PrimitiveType::Cube, kRed, {0.27f, 1.45f, -0.2f}, {0.04f, 0.4f, 0.1f}), "Flag");

    eng::SceneObject cone = b.Begin("Traffic Cone", 0.5f);
    b.Add(cone, {PrimitiveType::Cube, kOrange, {0, 0.04f, 0}, {0.8f, 0.08f, 0.8f}}, "Base");
    b.Add(cone, {PrimitiveType::Cone, kOrange, {0, 0.55f, 0}, {0.6f, 1.0f, 0.6f}}, "Cone");
    b.Add(cone, Detail(PrimitiveType::Cylinder, kWhite, {0, 0.55f, 0}, {0.38f, 0.14f, 0.38f}), "Stripe");

    eng::SceneObject bench = b.Begin("Park Bench", 2);
    for (int i = 0; i < 3; ++i)
        b.Add(bench,
              {PrimitiveType::Cube,
               kBrown,
               {0, 0.55f, -0.2f + i * 0.2f},
               {2.2f, 0.08f, 0.16f},
               {},
               true,
               "Wood"},
              "Slat");
    for (int i = 0; i < 2; ++i)
        b.Add(bench,
              {PrimitiveType::Cube,
               kBrown,
               {0, 0.85f + i * 0.22f, -0.35f},
               {2.2f, 0.14f, 0.06f},
               {-10, 0, 0},
               true,
               "Wood"},
              "Back");
    for (float x : {-0.9f, 0.9f})
        b.Add(bench, {PrimitiveType::Cube, kBlack, {x, 0.3f, 0}, {0.08f, 0.6f, 0.6f}}, "Leg");

    eng::SceneObject hydrant = b.Begin("Fire Hydrant", 2);
    b.Add(hydrant, {PrimitiveType::Cylinder, kRed, {0, 0.45f, 0}, {0.45f, 0.9f, 0.45f}}, "Body");
    b.Add(hydrant, Detail(PrimitiveType::Sphere, kRed, {0, 0.9f, 0}, {0.45f, 0.35f, 0.45f}), "Cap");
    b.Add(hydrant, Detail(PrimitiveType::Cylinder, kRed, {0, 0.6f, 0}, {0.2f, 0.7f, 0.2f}, {0, 0, 90}),
          "Nozzles");
    b.Add(hydrant, Detail(PrimitiveType::Cylinder, kYellow, {0, 0.08f, 0}, {0.6f, 0.16f, 0.6f}), "Foot");
}

void GroundBuildings(PropBuilder& b) {
    eng::SceneObject tent = b.Begin("Tent", 3);
    b.Add(tent, {PrimitiveType::Wedge, kGreen, {0, 0.7f, -0.6f}, {2.0f, 1.4f, 1.2f}}, "Side");
    b.Add(tent, {PrimitiveType::Wedge, kGreen, {0, 0.7f, 0.6f}, {2.0f, 1.4f, 1.2f}, {0, 180, 0}}, "Side");
    b.Add(tent, Detail(PrimitiveType::Cube, kDarkGreen, {1.0f, 0.45f, 0}, {0.02f, 0.8f, 0.6f}), "Door");

    eng::SceneObject well = b.Begin("Well", 8);
    b.Add(well, {PrimitiveType::Cylinder, kGrey, {0, 0.45f, 0}, {1.6f, 0.9f, 1.6f}, {}, true, "Bricks"},
          "Wall");
    b.Add(well, Detail(PrimitiveType::Cylinder, {0.1f, 0.2f, 0.4f, 1}, {0, 0.91f, 0}, {1.3f, 0.02f, 1.3f}),
          "Water");
    for (float x : {-0.7f, 0.7f})
        b.Add(well, {PrimitiveType::Cube, kBrown, {x, 1.4f, 0}, {0.12f, 1.6f, 0.12f}, {}, true, "Wood"},
              "Post");
    b.Add(well, Detail(PrimitiveType::Wedge, kRed, {0, 2.35f, -0.45f}, {1.8f, 0.5f, 0.9f}), "Roof");
    b.Add(well, Detail(PrimitiveType::Wedge, kRed, {0, 2.35f, 0.45f}, {1.8f, 0.5f, 0.9f}, {0, 180, 0}),
          "Roof");

    eng::SceneObject mill = b.Begin("Windmill", 10);
    b.Add(mill, {PrimitiveType::Cone, kWhite, {0, 2.0f, 0}, {2.2f, 4.0f, 2.2f}}, "Tower");
    b.Add(mill, Detail(PrimitiveType::Cone, kRed, {0, 4.3f, 0}, {1.2f, 0.8f, 1.2f}), "Cap");
    for (int i = 0; i < 4; ++i)
        b.Add(mill,
              {PrimitiveType::Cube,
               kBrown,
               {0, 3.6f, 0.75f},
               {0.35f, 3.4f, 0.06f},
               {0, 0, i * 90.0f + 20},
               false,
               "Wood"},
              "Sail");

    eng::SceneObject lighthouse = b.Begin("Lighthouse", 10);
    for (int i = 0; i < 4; ++i)
        b.Add(lighthouse,
              {PrimitiveType::Cylinder,
               i % 2 ? kWhite : kRed,
               {0, 0.6f + i * 1.2f, 0},
               Vector3{1.6f - i * 0.15f, 1.2f, 1.6f - i * 0.15f}},
              "Band");
    b.Add(lighthouse, Glowing(PrimitiveType::Cylinder, {1, 0.95f, 0.6f, 1}, {0, 5.1f, 0}, {0.9f, 0.6f, 0.9f}),
          "Lamp");
    b.Add(lighthouse, Detail(PrimitiveType::Cone, kDarkGrey, {0, 5.7f, 0}, {1.1f, 0.6f, 1.1f}), "Roof");

    eng::SceneObject hut = b.Begin("Log Cabin", 10);
    b.Add(hut, {PrimitiveType::Cube, kBrown, {0, 0.9f, 0}, {2.6f, 1.8f, 2.2f}, {}, true, "Wood"}, "Walls");
    b.Add(hut, Detail(PrimitiveType::Wedge, kDarkBrown, {0, 2.2f, -0.6f}, {2.9f, 0.8f, 1.25f}), "Roof");
    b.Add(hut, Detail(PrimitiveType::Wedge, kDarkBrown, {0, 2.2f, 0.6f}, {2.9f, 0.8f, 1.25f}, {0, 180, 0}),
          "Roof");
    b.Add(hut, Detail(PrimitiveType::Cube, kDarkBrown, {0, 0.6f, 1.11f}, {0.6f, 1.2f, 0.02f}), "Door");
    b.Add(hut, Detail(PrimitiveType::Cube, kGlass, {0.8f, 1.1f, 1.11f}, {0.5f, 0.5f, 0.02f}), "Window");
}

}  // namespace

void RegisterNatureProps(eng::Engine& e) {
    PropBuilder b(e);
    Trees(b);
    Street(b);
    GroundBuildings(b);
}

}  // namespace content
