// Figures and people of the first panel: toy-like people (tagged "Human" on every part, so that flame
// and the delete tool take the whole figure), a robot, a snowman and a toy soldier.

#include "content/props/PropBuilder.h"
#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace palette;

// Selects the extra head parts in BuildPerson. Only Cap and Helmet read hatColor; Chef is white
// and Bun takes the hair colour.
enum class Hat { None, Cap, Helmet, Chef, Bun };

// The people table fills these fields by position, so a new or moved field shifts every later
// value. Fields left off the end keep their defaults, and reaching a later one means spelling out
// those before it: the Woman row gives hat and size just to set skirt.
struct Person {
    const char* name;
    Color shirt, legs, skin, hair;
    Hat hat = Hat::None;
    float size = 1;
    bool skirt = false;
    Color hatColor = kBlack;
};

// Builds one figure facing +z with its feet at y = 0. The solid parts overlap or nearly touch, so
// a change to one height usually means moving its neighbours: at size 1 the legs end at 0.9, the
// torso spans 0.89 to 1.71 and the head starts at 1.68. The mass stays 1 whatever the size.
void BuildPerson(PropBuilder& b, const Person& p) {
    eng::SceneObject root = b.Begin(p.name, 1, "Human");
    const float s = p.size;
    // Scales offsets and sizes alike, so the parts keep their fit and the feet stay on the ground.
    // At size 0.7 a leg is 0.63 tall with its centre at 0.315, so its bottom is still at 0.
    auto v = [s](float x, float y, float z) { return Vector3{x * s, y * s, z * s}; };
    for (float x : {-0.17f, 0.17f})
        b.Add(root, {PrimitiveType::Cube, p.legs, v(x, 0.45f, 0), v(0.26f, 0.9f, 0.3f)}, "Leg");
    for (float x : {-0.17f, 0.17f})
        b.Add(root, Detail(PrimitiveType::Cube, kBlack, v(x, 0.05f, 0.06f), v(0.28f, 0.12f, 0.42f)), "Shoe");
    // Takes the leg colour and covers only the upper legs, from 0.4 to 1.1. It is solid, so it
    // also widens the figure's collision shape.
    if (p.skirt) b.Add(root, {PrimitiveType::Cone, p.legs, v(0, 0.75f, 0), v(0.9f, 0.7f, 0.7f)}, "Skirt");
    b.Add(root, {PrimitiveType::Cube, p.shirt, v(0, 1.3f, 0), v(0.72f, 0.82f, 0.42f)}, "Torso");
    for (float x : {-0.47f, 0.47f}) {
        b.Add(root, {PrimitiveType::Cube, p.shirt, v(x, 1.38f, 0), v(0.2f, 0.62f, 0.24f)}, "Arm");
        b.Add(root, Detail(PrimitiveType::Sphere, p.skin, v(x, 0.98f, 0), v(0.2f, 0.2f, 0.2f)), "Hand");
    }
    b.Add(root, {PrimitiveType::Sphere, p.skin, v(0, 1.98f, 0), v(0.56f, 0.6f, 0.56f)}, "Head");
    // Wider than the head but set back by 0.05, so its front ends at z = 0.23 while the head
    // reaches 0.28 and the face stays clear. The eyes below reach 0.285 and so show in front of
    // both.
    b.Add(root, Detail(PrimitiveType::Sphere, p.hair, v(0, 2.1f, -0.05f), v(0.58f, 0.42f, 0.56f)), "Hair");
    for (float x : {-0.11f, 0.11f})
        b.Add(root, Detail(PrimitiveType::Sphere, kBlack, v(x, 2.02f, 0.26f), v(0.07f, 0.09f, 0.05f)), "Eye");
    // Headgear is made of Detail parts, so it adds no collider and figures of equal size and skirt
    // collide alike whatever they wear.
    switch (p.hat) {
        case Hat::Cap:
            b.Add(root, Detail(PrimitiveType::Cylinder, p.hatColor, v(0, 2.3f, 0), v(0.6f, 0.1f, 0.6f)),
                  "Cap");
            b.Add(root, Detail(PrimitiveType::Cube, p.hatColor, v(0, 2.26f, 0.3f), v(0.46f, 0.04f, 0.28f)),
                  "Peak");
            break;
        case Hat::Helmet:
            b.Add(root, Detail(PrimitiveType::Sphere, p.hatColor, v(0, 2.22f, 0), v(0.66f, 0.46f, 0.7f)),
                  "Helmet");
            b.Add(root,
                  Detail(PrimitiveType::Cylinder, p.hatColor, v(0, 2.12f, -0.05f), v(0.86f, 0.04f, 0.9f)),
                  "Brim");
            break;
        case Hat::Chef:
            b.Add(root, Detail(PrimitiveType::Cylinder, kWhite, v(0, 2.42f, 0), v(0.5f, 0.36f, 0.5f)),
                  "Toque");
            // Spans 2.51 to 2.81, hiding the flat top of the cylinder, which ends at 2.6.
            b.Add(root, Detail(PrimitiveType::Sphere, kWhite, v(0, 2.66f, 0), v(0.62f, 0.3f, 0.62f)), "Puff");
            break;
        case Hat::Bun:
            b.Add(root, Detail(PrimitiveType::Sphere, p.hair, v(0, 2.34f, -0.16f), v(0.3f, 0.3f, 0.3f)),
                  "Bun");
            break;
        case Hat::None:
            break;
    }
}

// Begin without a tag clears the "Human" left in the builder by the people, so neither the robot
// nor its parts carry it.
void BuildRobot(PropBuilder& b) {
    eng::SceneObject root = b.Begin("Robot", 2);
    const Color metal{0.7f, 0.74f, 0.8f, 1};
    for (float x : {-0.22f, 0.22f})
        b.Add(root, {PrimitiveType::Cube, kDarkGrey, {x, 0.4f, 0}, {0.3f, 0.8f, 0.36f}});
    b.Add(root, {PrimitiveType::Cube, metal, {0, 1.25f, 0}, {0.95f, 0.9f, 0.6f}}, "Body");
    // The panel is 0.02 thick and centred at z = 0.31, so its back lies on the body's front face
    // at 0.3 and its own face stands clear of it.
    b.Add(root, Glowing(PrimitiveType::Cube, kBlue, {0, 1.3f, 0.31f}, {0.5f, 0.3f, 0.02f}), "Panel");
    for (float x : {-0.6f, 0.6f})
        b.Add(root, {PrimitiveType::Cube, kDarkGrey, {x, 1.2f, 0}, {0.22f, 0.8f, 0.26f}});
    b.Add(root, {PrimitiveType::Cube, metal, {0, 2.0f, 0}, {0.66f, 0.56f, 0.56f}}, "Head");
    for (float x : {-0.14f, 0.14f})
        b.Add(root,
              Glowing(PrimitiveType::Sphere, {1, 0.2f, 0.2f, 1}, {x, 2.05f, 0.28f}, {0.14f, 0.14f, 0.05f}),
              "Eye");
    b.Add(root, Detail(PrimitiveType::Cylinder, kDarkGrey, {0, 2.42f, 0}, {0.04f, 0.3f, 0.04f}), "Antenna");
    b.Add(root, Glowing(PrimitiveType::Sphere, kRed, {0, 2.6f, 0}, {0.12f, 0.12f, 0.12f}), "Tip");
}

void BuildSnowman(PropBuilder& b) {
    eng::SceneObject root = b.Begin("Snowman", 1.5f);
    // The three balls sink into each other to look packed: the base ends at 1.2, the middle one
    // spans 1.075 to 1.925 and the head starts at 1.88.
    b.Add(root, {PrimitiveType::Sphere, kWhite, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}}, "Base");
    b.Add(root, {PrimitiveType::Sphere, kWhite, {0, 1.5f, 0}, {0.85f, 0.85f, 0.85f}}, "Middle");
    b.Add(root, {PrimitiveType::Sphere, kWhite, {0, 2.18f, 0}, {0.6f, 0.6f, 0.6f}}, "Head");
    // Turning by 90 degrees about x lays the cone's height along z, so the 0.3 in scale.y becomes
    // the nose's length, from 0.25 to 0.55, with its root inside the head.
    b.Add(root, Detail(PrimitiveType::Cone, kOrange, {0, 2.18f, 0.4f}, {0.1f, 0.3f, 0.1f}, {90, 0, 0}),
          "Nose");
    b.Add(root, Detail(PrimitiveType::Cylinder, kBlack, {0, 2.55f, 0}, {0.42f, 0.36f, 0.42f}), "Hat");
    b.Add(root, Detail(PrimitiveType::Cylinder, kBlack, {0, 2.4f, 0}, {0.64f, 0.04f, 0.64f}), "Brim");
    b.Add(root, Detail(PrimitiveType::Cube, kRed, {0, 1.86f, 0}, {0.66f, 0.12f, 0.66f}), "Scarf");
    for (float y : {1.35f, 1.6f})
        b.Add(root, Detail(PrimitiveType::Sphere, kBlack, {0, y, 0.42f}, {0.09f, 0.09f, 0.06f}), "Button");
}

void BuildToySoldier(PropBuilder& b) {
    eng::SceneObject root = b.Begin("Toy Soldier", 1);
    for (float x : {-0.15f, 0.15f})
        b.Add(root, {PrimitiveType::Cube, kNavy, {x, 0.45f, 0}, {0.24f, 0.9f, 0.28f}});
    b.Add(root, {PrimitiveType::Cube, kRed, {0, 1.3f, 0}, {0.66f, 0.8f, 0.4f}}, "Coat");
    b.Add(root, Detail(PrimitiveType::Cube, kYellow, {0, 1.1f, 0.21f}, {0.1f, 0.5f, 0.02f}), "Buttons");
    for (float x : {-0.43f, 0.43f})
        b.Add(root, {PrimitiveType::Cube, kRed, {x, 1.32f, 0}, {0.18f, 0.7f, 0.22f}});
    b.Add(root, {PrimitiveType::Sphere, kSkin, {0, 1.95f, 0}, {0.5f, 0.52f, 0.5f}}, "Head");
    b.Add(root, Detail(PrimitiveType::Cylinder, kBlack, {0, 2.45f, 0}, {0.46f, 0.62f, 0.46f}), "Busby");
    // Its inner side at x = 0.52 meets the outer side of the arm, 0.43 + 0.09, so it seems to be
    // held there.
    b.Add(root, Detail(PrimitiveType::Cylinder, kDarkGrey, {0.55f, 1.6f, 0}, {0.06f, 0.9f, 0.06f}), "Rifle");
}

}  // namespace

// One builder serves all the figures, so equal colours share a material across them. The names
// given here must match the templateName strings of the first panel's entries.
void RegisterFigureProps(eng::Engine& e) {
    PropBuilder b(e);
    const Person people[] = {
        {"Man", kBlue, kNavy, kSkin, kDarkBrown},
        {"Woman", kPink, kPurple, kSkin, kBrown, Hat::Bun, 1, true},
        {"Child", kYellow, kBlue, kDarkSkin, kBlack, Hat::Cap, 0.7f, false, kRed},
        {"Police Officer", kNavy, kNavy, kSkin, kBlack, Hat::Cap, 1.05f, false, kNavy},
        {"Firefighter",
         {0.85f, 0.65f, 0.15f, 1},
         kDarkGrey,
         kDarkSkin,
         kBlack,
         Hat::Helmet,
         1.05f,
         false,
         kRed},
        {"Chef", kWhite, kDarkGrey, kSkin, kBrown, Hat::Chef},
        {"Builder", kOrange, kBlue, kSkin, kBrown, Hat::Helmet, 1.05f, false, kYellow},
    };
    for (const Person& p : people) BuildPerson(b, p);
    BuildRobot(b);
    BuildSnowman(b);
    BuildToySoldier(b);
}

}  // namespace content
