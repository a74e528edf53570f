// Furniture of the first panel.

#include "content/props/PropBuilder.h"
#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace palette;

// Adds four solid legs at the corners (±x, ±z), each h tall and t thick. The centre is at h / 2,
// so the feet rest at y = 0 and the tops end at h, where the caller places the seat or table top.
void Legs(PropBuilder& b, eng::SceneObject root, Color c, float x, float z, float h, float t,
          const char* tex = nullptr) {
    // The parity of i picks the x side and its half picks the z side: 0 is (-x, z), 1 is (x, z), 2
    // is (-x, -z) and 3 is (x, -z).
    for (int i = 0; i < 4; ++i)
        b.Add(root,
              {PrimitiveType::Cube, c, {i % 2 ? x : -x, h * 0.5f, i < 2 ? z : -z}, {t, h, t}, {}, true, tex},
              "Leg");
}

}  // namespace

// Builds each piece of furniture as one body under its own Begin call, with no tag. The shared
// builder lets all parts of the same wood colour and texture use one material.
void RegisterFurnitureProps(eng::Engine& e) {
    PropBuilder b(e);
    const Color wood{0.72f, 0.5f, 0.3f, 1};

    eng::SceneObject chair = b.Begin("Chair", 1);
    Legs(b, chair, wood, 0.35f, 0.35f, 0.8f, 0.1f, "Wood");
    // Spans 0.8 to 0.9, resting on the 0.8 legs, and the back starts at 0.9. The empty euler and
    // the true are spelled out only to reach the texture argument.
    b.Add(chair, {PrimitiveType::Cube, wood, {0, 0.85f, 0}, {0.85f, 0.1f, 0.85f}, {}, true, "Wood"}, "Seat");
    b.Add(chair, {PrimitiveType::Cube, wood, {0, 1.4f, -0.38f}, {0.85f, 1.0f, 0.1f}, {}, true, "Wood"},
          "Back");

    eng::SceneObject table = b.Begin("Table", 3);
    Legs(b, table, wood, 0.9f, 0.55f, 1.0f, 0.14f, "Wood");
    b.Add(table, {PrimitiveType::Cube, wood, {0, 1.05f, 0}, {2.2f, 0.12f, 1.4f}, {}, true, "Wood"}, "Top");
    // The cup and apple have no collider and belong to the table's body, so they move with it and
    // cannot fall off.
    b.Add(table, Detail(PrimitiveType::Cylinder, kWhite, {0.4f, 1.2f, 0.2f}, {0.3f, 0.2f, 0.3f}), "Cup");
    b.Add(table, Detail(PrimitiveType::Sphere, kRed, {-0.4f, 1.2f, -0.1f}, {0.25f, 0.25f, 0.25f}), "Apple");

    eng::SceneObject sofa = b.Begin("Sofa", 4);
    const Color cloth{0.3f, 0.5f, 0.65f, 1};
    b.Add(sofa, {PrimitiveType::Cube, cloth, {0, 0.3f, 0}, {2.6f, 0.6f, 1.1f}}, "Base");
    b.Add(sofa, {PrimitiveType::Cube, cloth, {0, 0.95f, -0.42f}, {2.6f, 0.8f, 0.26f}}, "Back");
    for (float x : {-1.2f, 1.2f})
        b.Add(sofa, {PrimitiveType::Cube, cloth, {x, 0.75f, 0}, {0.26f, 0.5f, 1.1f}}, "Arm");
    // Each cushion is 1.0 wide, from 0.05 to 1.05 on its side, which fits inside the arms at 1.07.
    // Having no collider, they leave the base's top at 0.6 as the surface things land on.
    for (float x : {-0.55f, 0.55f})
        b.Add(sofa,
              Detail(PrimitiveType::Cube, {0.4f, 0.62f, 0.78f, 1}, {x, 0.68f, 0.1f}, {1.0f, 0.18f, 0.8f}),
              "Cushion");

    eng::SceneObject bed = b.Begin("Bed", 4);
    b.Add(bed, {PrimitiveType::Cube, wood, {0, 0.3f, 0}, {1.6f, 0.4f, 2.6f}, {}, true, "Wood"}, "Frame");
    b.Add(bed, {PrimitiveType::Cube, kWhite, {0, 0.6f, 0}, {1.5f, 0.25f, 2.5f}}, "Mattress");
    b.Add(bed, Detail(PrimitiveType::Cube, kBlue, {0, 0.75f, -0.3f}, {1.55f, 0.08f, 1.7f}), "Blanket");
    b.Add(bed, Detail(PrimitiveType::Cube, kWhite, {0, 0.82f, 0.95f}, {1.0f, 0.2f, 0.45f}), "Pillow");
    // The head of the bed is at +z, whereas the chair and sofa have their backs at -z.
    b.Add(bed, {PrimitiveType::Cube, wood, {0, 0.8f, 1.3f}, {1.6f, 1.2f, 0.1f}, {}, true, "Wood"},
          "Headboard");

    eng::SceneObject shelf = b.Begin("Bookshelf", 4);
    b.Add(shelf, {PrimitiveType::Cube, wood, {0, 1.2f, -0.28f}, {1.6f, 2.4f, 0.06f}, {}, true, "Wood"},
          "Back");
    for (float x : {-0.78f, 0.78f})
        b.Add(shelf, {PrimitiveType::Cube, wood, {x, 1.2f, 0}, {0.06f, 2.4f, 0.6f}, {}, true, "Wood"},
              "Side");
    const Color books[] = {kRed, kBlue, kGreen, kYellow, kPurple, kOrange};
    // Boards stand 0.6 apart, at 0.05, 0.65, 1.25 and 1.85. The first three carry books; the last
    // is left empty.
    for (int s = 0; s < 4; ++s) {
        b.Add(shelf,
              {PrimitiveType::Cube, wood, {0, 0.05f + s * 0.6f, 0}, {1.6f, 0.06f, 0.6f}, {}, true, "Wood"},
              "Shelf");
        if (s == 3) continue;
        // The count must match the length of books. Adding s shifts the colours by one per shelf,
        // so the second starts with blue, and i % 3 cycles the heights through 0.44, 0.39 and
        // 0.34.
        for (int i = 0; i < 6; ++i)
            b.Add(shelf,
                  Detail(PrimitiveType::Cube, books[(i + s) % 6], {-0.6f + i * 0.22f, 0.3f + s * 0.6f, 0.02f},
                         {0.16f, 0.44f - (i % 3) * 0.05f, 0.45f}),
                  "Book");
    }

    eng::SceneObject wardrobe = b.Begin("Wardrobe", 5);
    b.Add(wardrobe,
          {PrimitiveType::Cube, {0.55f, 0.36f, 0.22f, 1}, {0, 1.3f, 0}, {1.6f, 2.6f, 0.8f}, {}, true, "Wood"},
          "Body");
    // The doors are only suggested: this strip stands 0.02 out from the front face of a single
    // solid box.
    b.Add(wardrobe, Detail(PrimitiveType::Cube, kDarkBrown, {0, 1.3f, 0.41f}, {0.03f, 2.4f, 0.02f}), "Gap");
    for (float x : {-0.12f, 0.12f})
        b.Add(wardrobe, Detail(PrimitiveType::Sphere, kYellow, {x, 1.3f, 0.43f}, {0.08f, 0.08f, 0.08f}),
              "Knob");

    eng::SceneObject lamp = b.Begin("Floor Lamp", 1);
    b.Add(lamp, {PrimitiveType::Cylinder, kDarkGrey, {0, 0.05f, 0}, {0.6f, 0.1f, 0.6f}}, "Foot");
    b.Add(lamp, {PrimitiveType::Cylinder, kDarkGrey, {0, 1.0f, 0}, {0.08f, 1.9f, 0.08f}}, "Pole");
    // Unlike most glowing parts this one passes solid as true, so the shade gets a cone hull. Glow
    // only makes the material unlit; no light is added here.
    b.Add(lamp,
          Glowing(PrimitiveType::Cone, {1, 0.92f, 0.7f, 1}, {0, 2.05f, 0}, {0.8f, 0.6f, 0.8f}, {}, true),
          "Shade");

    eng::SceneObject piano = b.Begin("Piano", 8);
    b.Add(piano, {PrimitiveType::Cube, kBlack, {0, 0.9f, -0.2f}, {1.9f, 1.5f, 0.7f}}, "Body");
    b.Add(piano, {PrimitiveType::Cube, kWhite, {0, 0.95f, 0.25f}, {1.7f, 0.06f, 0.3f}}, "Keys");
    // Twelve keys at steps of 0.135 run from -0.75 to 0.735, inside the white strip's half width
    // of 0.85. They rise to 1.01, just above its top at 0.98.
    for (int i = 0; i < 12; ++i)
        b.Add(piano,
              Detail(PrimitiveType::Cube, kBlack, {-0.75f + i * 0.135f, 0.99f, 0.2f}, {0.05f, 0.04f, 0.18f}),
              "BlackKey");
    for (float x : {-0.85f, 0.85f})
        b.Add(piano, {PrimitiveType::Cube, kBlack, {x, 0.45f, 0.25f}, {0.1f, 0.9f, 0.1f}}, "Leg");
}

}  // namespace content
