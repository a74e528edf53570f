// Animals of the first panel built here (the herd animals that walk, eat and bleed come with their own
// templates): four-legged animals from one parametric body, and birds and small animals of their own.

#include <algorithm>

#include "content/props/PropBuilder.h"
#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace palette;

// The measurements and options from which BuildBeast makes one four-legged animal. Members with
// defaults come last, so a table row can stop early.
struct Beast {
    const char* name;
    Color fur, detail;
    Vector3 body;  // length along z, height, width in x
    float legHeight;
    float headSize;
    // Extra height of the head above the body. Zero also means that no neck is drawn.
    float neck = 0;  // a raised neck (giraffe, horse)
    bool trunk = false;
    bool longEars = false;
    bool bushyTail = false;
    float mass = 1;
    bool spots = false;
};

// Builds the animal from the ground up: legs set the body's height, the body places the head, and
// the head's size scales the face, ears and trunk. Changing one measurement therefore moves
// whatever depends on it.
void BuildBeast(PropBuilder& b, const Beast& a) {
    eng::SceneObject root = b.Begin(a.name, a.mass);
    // The table gives length, height and width as x, y and z, but the animal faces along z, so
    // length and width swap. The dog's {1.5, 0.6, 0.55} becomes a box 0.55 wide, 0.6 high and 1.5
    // long.
    const float w = a.body.z, h = a.body.y, l = a.body.x;
    // The body's underside rests on top of the legs: for the dog the centre is at 0.6 + 0.3 = 0.9.
    const float bodyY = a.legHeight + h * 0.5f;
    b.Add(root, {PrimitiveType::Cube, a.fur, {0, bodyY, 0}, {w, h, l}}, "Body");
    // Four thin plates alternate between the two flanks and step along the body at -0.33, -0.11,
    // 0.11 and 0.33 of its length. Centred on the surface, half their 0.04 thickness shows.
    if (a.spots)
        for (int i = 0; i < 4; ++i)
            b.Add(root,
                  Detail(PrimitiveType::Cube, a.detail,
                         {(i % 2 ? 0.5f : -0.5f) * w, bodyY + 0.1f * h, (i - 1.5f) * l * 0.22f},
                         {0.04f, h * 0.3f, l * 0.14f}),
                  "Spot");
    for (int i = 0; i < 4; ++i) {
        float x = (i % 2 ? 0.32f : -0.32f) * w, z = (i < 2 ? 0.36f : -0.36f) * l;
        // Leg thickness follows the body's width but never drops below 0.12. The cat's 0.4 would
        // give 0.088 and is raised to 0.12.
        float t = std::max(0.12f, w * 0.22f);
        b.Add(root, {PrimitiveType::Cube, a.fur, {x, a.legHeight * 0.5f, z}, {t, a.legHeight, t}}, "Leg");
        b.Add(root, Detail(PrimitiveType::Cube, a.detail, {x, 0.04f, z}, {t * 1.05f, 0.08f, t * 1.05f}),
              "Hoof");
    }
    // For the dog this gives a height of 0.9 + 0.21 + 0.15 = 1.26.
    float headY = bodyY + h * 0.35f + a.neck, headZ = l * 0.5f + a.headSize * 0.3f;
    // Before its tilt, the neck runs from the body's centre to just past the head's centre, so
    // both joints are hidden. For the giraffe that is 2.3 to 4.9, with the head at 4.85.
    if (a.neck > 0) {
        b.Add(root,
              {PrimitiveType::Cube,
               a.fur,
               {0, bodyY + a.neck * 0.5f + h * 0.2f, l * 0.45f},
               {a.headSize * 0.45f, a.neck + h * 0.4f, a.headSize * 0.45f},
               {-12, 0, 0}},
              "Neck");
        // With a neck the head sits slightly further back, nearer the neck's top.
        headZ = l * 0.5f + a.headSize * 0.25f;
    }
    const float hs = a.headSize;
    b.Add(root, {PrimitiveType::Cube, a.fur, {0, headY, headZ}, {hs * 0.8f, hs * 0.75f, hs * 0.9f}}, "Head");
    b.Add(root,
          Detail(PrimitiveType::Cube, a.detail, {0, headY - hs * 0.1f, headZ + hs * 0.5f},
                 {hs * 0.5f, hs * 0.38f, hs * 0.3f}),
          "Snout");
    // `x` is a fraction of the head's size, so the eyes and ears keep their places on heads of
    // different sizes.
    for (float x : {-0.24f, 0.24f}) {
        b.Add(root,
              Detail(PrimitiveType::Sphere, kBlack, {x * hs, headY + hs * 0.12f, headZ + hs * 0.45f},
                     {hs * 0.12f, hs * 0.12f, hs * 0.06f}),
              "Eye");
        Vector3 ear = a.longEars ? Vector3{hs * 0.16f, hs * 0.8f, hs * 0.1f}
                                 : Vector3{hs * 0.22f, hs * 0.3f, hs * 0.1f};
        // Adding half the ear's height keeps its base at the same place on the head, so long ears
        // grow only upwards. That base is just below the head's top, at 0.35 against 0.375 of the
        // head's size.
        b.Add(root,
              Detail(PrimitiveType::Cube, a.detail,
                     {x * hs * 1.2f, headY + hs * 0.35f + ear.y * 0.5f, headZ - hs * 0.1f}, ear,
                     {0, 0, x < 0 ? 12.0f : -12.0f}),
              "Ear");
    }
    if (a.trunk)
        b.Add(root,
              {PrimitiveType::Cylinder,
               a.fur,
               {0, headY - hs * 0.55f, headZ + hs * 0.55f},
               {hs * 0.22f, hs * 1.1f, hs * 0.22f},
               {15, 0, 0}},
              "Trunk");
    Vector3 tail = a.bushyTail ? Vector3{w * 0.3f, w * 0.3f, l * 0.45f} : Vector3{0.08f, 0.08f, l * 0.3f};
    // The centre is only 0.35 of the tail's length behind the body, not half, so before the tilt
    // the front part is buried in the rump and leaves no gap.
    b.Add(root,
          Detail(a.bushyTail ? PrimitiveType::Sphere : PrimitiveType::Cube, a.bushyTail ? a.fur : a.detail,
                 {0, bodyY + h * 0.3f, -l * 0.5f - tail.z * 0.35f}, tail, {-25, 0, 0}),
          "Tail");
}

void BuildPenguin(PropBuilder& b) {
    eng::SceneObject root = b.Begin("Penguin", 0.8f);
    b.Add(root, {PrimitiveType::Capsule, kBlack, {0, 0.75f, 0}, {0.8f, 1.4f, 0.7f}}, "Body");
    // The belly is smaller than the body but moved forward: its front reaches 0.14 + 0.25 = 0.39
    // against the body's 0.35, so white shows only in front.
    b.Add(root, Detail(PrimitiveType::Capsule, kWhite, {0, 0.7f, 0.14f}, {0.6f, 1.1f, 0.5f}), "Belly");
    b.Add(root, Detail(PrimitiveType::Cone, kOrange, {0, 1.2f, 0.42f}, {0.14f, 0.3f, 0.14f}, {90, 0, 0}),
          "Beak");
    for (float x : {-0.14f, 0.14f})
        b.Add(root, Detail(PrimitiveType::Sphere, kWhite, {x, 1.32f, 0.3f}, {0.12f, 0.12f, 0.06f}), "Eye");
    for (float x : {-0.45f, 0.45f})
        b.Add(root,
              Detail(PrimitiveType::Cube, kBlack, {x, 0.8f, 0}, {0.1f, 0.7f, 0.3f},
                     {0, 0, x < 0 ? -15.0f : 15.0f}),
              "Flipper");
    for (float x : {-0.16f, 0.16f})
        b.Add(root, Detail(PrimitiveType::Cube, kOrange, {x, 0.04f, 0.15f}, {0.22f, 0.08f, 0.34f}), "Foot");
}

// Makes two kinds of bird from one layout. With `owl` set the head sits above the body, the beak
// is short, and eye rings and ear tufts are added; otherwise the head and beak reach forward.
void BuildBird(PropBuilder& b, const char* name, Color body, Color wing, float size, bool owl) {
    eng::SceneObject root = b.Begin(name, 0.5f);
    // Scales positions and sizes alike, so proportions hold at any `size`. The mass stays 0.5
    // whatever the size.
    auto v = [size](float x, float y, float z) { return Vector3{x * size, y * size, z * size}; };
    b.Add(root, {PrimitiveType::Sphere, body, v(0, 0.55f, 0), v(0.8f, 0.75f, owl ? 0.75f : 1.0f)}, "Body");
    b.Add(
        root,
        {PrimitiveType::Sphere, body, v(0, owl ? 1.05f : 1.0f, owl ? 0.05f : 0.35f), v(0.55f, 0.55f, 0.55f)},
        "Head");
    b.Add(root,
          Detail(PrimitiveType::Cone, kOrange, v(0, owl ? 1.0f : 0.98f, owl ? 0.32f : 0.7f),
                 v(0.14f, 0.28f, owl ? 0.1f : 0.14f), {90, 0, 0}),
          "Beak");
    for (float x : {-0.14f, 0.14f}) {
        float eye = owl ? 0.2f : 0.08f;
        if (owl)
            b.Add(root, Detail(PrimitiveType::Sphere, kYellow, v(x * 1.1f, 1.1f, 0.27f), v(eye, eye, 0.06f)),
                  "EyeRing");
        // The pupil is half the width of `eye` and lies in front of the owl's ring, at z 0.3
        // against 0.27. The duck's eyes go to 0.6 because its head is further forward.
        b.Add(root,
              Detail(PrimitiveType::Sphere, kBlack, v(x * 1.1f, 1.1f, owl ? 0.3f : 0.6f),
                     v(eye * 0.5f, eye * 0.5f, 0.05f)),
              "Eye");
    }
    for (float x : {-0.42f, 0.42f})
        b.Add(root, Detail(PrimitiveType::Sphere, wing, v(x, 0.6f, -0.05f), v(0.14f, 0.5f, 0.7f)), "Wing");
    for (float x : {-0.14f, 0.14f})
        b.Add(root, Detail(PrimitiveType::Cube, kOrange, v(x, 0.08f, 0.05f), v(0.16f, 0.16f, 0.3f)), "Foot");
    if (owl)
        for (float x : {-0.18f, 0.18f})
            b.Add(root, Detail(PrimitiveType::Cone, wing, v(x, 1.38f, 0), v(0.12f, 0.25f, 0.12f)), "Tuft");
}

void BuildFrog(PropBuilder& b) {
    eng::SceneObject root = b.Begin("Frog", 0.4f);
    b.Add(root, {PrimitiveType::Sphere, kGreen, {0, 0.35f, 0}, {1.0f, 0.6f, 1.1f}}, "Body");
    for (float x : {-0.25f, 0.25f}) {
        b.Add(root, Detail(PrimitiveType::Sphere, kGreen, {x, 0.66f, 0.3f}, {0.3f, 0.3f, 0.3f}), "EyeBump");
        b.Add(root, Detail(PrimitiveType::Sphere, kBlack, {x, 0.7f, 0.43f}, {0.14f, 0.14f, 0.06f}), "Eye");
        // The legs reuse the eye offset doubled, which puts them at -0.5 and 0.5, at the edges of
        // the body.
        b.Add(root, Detail(PrimitiveType::Sphere, kDarkGreen, {x * 2.0f, 0.15f, -0.3f}, {0.35f, 0.25f, 0.6f}),
              "Leg");
    }
    b.Add(root, Detail(PrimitiveType::Cube, kPink, {0, 0.28f, 0.52f}, {0.5f, 0.05f, 0.05f}), "Mouth");
}

}  // namespace

void RegisterAnimalProps(eng::Engine& e) {
    PropBuilder b(e);
    // Rows are filled by position, so a later member can be set only if those before it are
    // written out: the giraffe and zebra give all the flags and the mass to reach `spots`.
    const Beast beasts[] = {
        {"Dog",
         {0.78f, 0.56f, 0.3f, 1},
         kDarkBrown,
         {1.5f, 0.6f, 0.55f},
         0.6f,
         0.55f,
         0.15f,
         false,
         false,
         false,
         1},
        {"Cat", kOrange, kWhite, {1.1f, 0.45f, 0.4f}, 0.4f, 0.45f, 0, false, false, false, 0.6f},
        {"Horse", kBrown, kDarkBrown, {2.4f, 1.0f, 0.8f}, 1.3f, 0.7f, 0.9f, false, false, false, 3},
        {"Bear", kDarkBrown, kBlack, {2.0f, 1.2f, 1.2f}, 0.7f, 0.85f, 0, false, false, false, 4},
        {"Giraffe", kYellow, kBrown, {1.8f, 1.0f, 0.8f}, 1.8f, 0.6f, 2.2f, false, false, false, 3, true},
        {"Elephant", kGrey, kDarkGrey, {2.8f, 1.9f, 1.8f}, 1.1f, 1.3f, 0, true, false, false, 6},
        {"Rabbit", kWhite, kPink, {0.8f, 0.5f, 0.5f}, 0.2f, 0.5f, 0.1f, false, true, true, 0.4f},
        {"Fox", kOrange, kWhite, {1.3f, 0.5f, 0.45f}, 0.45f, 0.5f, 0, false, false, true, 0.7f},
        {"Zebra", kWhite, kBlack, {2.2f, 0.95f, 0.75f}, 1.2f, 0.65f, 0.8f, false, false, false, 3, true},
        {"Lion",
         {0.86f, 0.66f, 0.3f, 1},
         kDarkBrown,
         {2.0f, 0.9f, 0.8f},
         0.8f,
         0.9f,
         0,
         false,
         false,
         false,
         3},
    };
    // One builder serves all the animals; each build starts its own root with Begin and passes it
    // to every Add.
    for (const Beast& a : beasts) BuildBeast(b, a);
    BuildPenguin(b);
    BuildBird(b, "Duck", kWhite, {0.85f, 0.85f, 0.85f, 1}, 1, false);
    BuildBird(b, "Owl", kBrown, kDarkBrown, 1, true);
    BuildFrog(b);
}

}  // namespace content
