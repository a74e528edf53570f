/*
 * Assembles templates from scaled primitives for five animals and a hay bale, plus a particle
 * burst for blood. An animal's function makes its materials, calls Root for the collider, agent
 * and rules, then hangs drawn pieces on the root or on pivots for legs, head and tail. The drawn
 * pieces carry no colliders, so touches go through the root's box and the separate mouth box. The
 * templates are created under the names in the header and must be registered before a scene
 * instantiates them by those names.
 */
#include "content/herd/HerdContent.h"

#include <string>

#include "content/core/CoreMaterials.h"
#include "engine_api/AnimalAgent.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/Physics.h"
#include "game/destruction/Food.h"
#include "game/destruction/HerdAnimal.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Quaternion;
using eng::SceneObject;
using eng::Vector3;

// The materials of one animal, shared between its pieces. The fields are loose roles rather than
// colours: `dark` is the yellow of the hen's legs and `pink` the red of her comb. The sheep, pig
// and rat leave `accent` null, so a new piece that uses it there needs a material first.
struct Palette {
    eng::MaterialRef body, dark, pink, accent, eye;
};

/// A drawn part (no collider) of an animal, tagged as one of its parts.
SceneObject Piece(eng::Engine& e, SceneObject parent, const std::string& name, PrimitiveType type,
                  eng::MaterialRef m, Vector3 pos, Vector3 scale, Quaternion rot = Quaternion::Identity()) {
    SceneObject o = e.CreateTemplateChild(name, parent);
    o.SetTag("HerdChild");
    o.SetLocalPosition(pos);
    o.SetLocalRotation(rot);
    o.SetLocalScale(scale);
    auto r = o.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(type);
    // `m` is this function's own copy of the reference, so moving it leaves the caller's palette
    // intact for the next piece.
    r->sharedMaterial = std::move(m);
    return o;
}

/// An empty pivot the herd agent turns (legs, head, tail).
SceneObject Pivot(eng::Engine& e, SceneObject parent, const std::string& name, Vector3 pos) {
    SceneObject o = e.CreateTemplateChild(name, parent);
    o.SetTag("HerdChild");
    o.SetLocalPosition(pos);
    return o;
}

/// A leg hanging from its hip pivot: `length` down to the ground, with a darker hoof or foot.
void Leg(eng::Engine& e, SceneObject root, int i, Vector3 hip, float length, float thick, eng::MaterialRef m,
         eng::MaterialRef foot) {
    // The index goes into the pivot's name, Leg0 upwards, so each leg of an animal needs its own
    // number. Callers pass a hip height equal to `length`, which puts the sole at the root's y =
    // 0; change the two together or the animal floats or sinks.
    SceneObject pivot = Pivot(e, root, "Leg" + std::to_string(i), hip);
    // The cylinder's y scale is half its height, so a leg of length 0.45 is centred at -0.225 with
    // scale 0.225 and runs from the pivot down to -0.45.
    Piece(e, pivot, "Shank", PrimitiveType::Cylinder, m, {0, -length * 0.5f, 0},
          {thick, length * 0.5f, thick});
    // A null `foot` leaves the leg in one colour, as for the hen and the rat. Otherwise the foot
    // is a disc 0.12 high whose underside is level with the end of the shank, and slightly wider
    // so that it shows around it.
    if (foot)
        Piece(e, pivot, "Foot", PrimitiveType::Cylinder, foot, {0, -length + 0.06f, 0},
              {thick * 1.1f, 0.06f, thick * 1.1f});
}

/// The animal's root: tag, box collider (what its corpse keeps), the herd agent and the game's rules,
/// and the mouth "Collider" that touches food.
SceneObject Root(eng::Engine& e, const char* name, Vector3 center, Vector3 size, Vector3 mouth,
                 Vector3 mouthSize, float walkSpeed, float runSpeed, float stride) {
    SceneObject root = e.CreateTemplate(name);
    root.SetTag("Animal");
    // The box is given by the caller and not measured from the drawn pieces, so reshaping an
    // animal does not change what it collides with.
    auto box = root.AddComponent<eng::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    auto agent = root.AddComponent<eng::AnimalAgent>();
    agent->walkSpeed = walkSpeed;
    agent->runSpeed = runSpeed;
    agent->stride = stride;
    root.AddComponent<game::HerdAnimal>();
    // The mouth hangs on the root and not on the head pivot, so it stays in place in front of the
    // animal when the head turns.
    SceneObject m = e.CreateTemplateChild("Collider", root);
    m.SetTag("HerdChild");
    m.SetLocalPosition(mouth);
    m.AddComponent<eng::BoxCollider>()->SetSize(mouthSize);
    auto body = m.AddComponent<eng::Rigidbody>();
    // Kinematic and without gravity, the mouth is carried along by its parent instead of falling
    // or being pushed off by contacts.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return root;
}

// Places two eyes mirrored about the head's middle, in the head pivot's space so that they turn
// with it. `x` is half the distance between them: 0.12 puts them at -0.12 and 0.12. `s` is the
// size on all three axes.
void Eyes(eng::Engine& e, SceneObject head, const Palette& p, float x, float y, float z, float s) {
    for (float side : {-1.0f, 1.0f})
        Piece(e, head, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, p.eye, {side * x, y, z}, {s, s, s});
}

// A woolly white body of overlapping puffs, a black face and black legs.
void RegisterSheep(eng::Engine& e) {
    Palette p{MakeToyMaterial("SheepWool", {0.96f, 0.95f, 0.90f, 1}),
              MakeToyMaterial("SheepFace", {0.14f, 0.13f, 0.13f, 1}),
              MakeToyMaterial("SheepPink", {0.95f, 0.68f, 0.70f, 1}), nullptr,
              MakeToyMaterial("SheepEye", {0.02f, 0.02f, 0.02f, 1})};
    // After the name come the box's centre and size, the mouth's position and size, then walk
    // speed, run speed and stride.
    SceneObject root = Root(e, templates::kSheep, {0, 0.2f, 0.2f}, {1.3f, 0.7f, 1.6f}, {0, 0.35f, 1.15f},
                            {0.45f, 0.6f, 0.35f}, 1.2f, 5.5f, 0.9f);
    Piece(e, root, "Wool", PrimitiveType::Sphere, p.body, {0, 0.72f, 0.1f}, {1.05f, 0.78f, 1.4f});
    for (int i = 0; i < 6; ++i) {
        // The puffs run from z -0.45 to 0.45 in steps of 0.18 and alternate sides: puff 0 is at x
        // -0.3, puff 1 at 0.3. The step is much smaller than their 0.55 width, so they merge into
        // one fleece.
        float z = -0.45f + 0.18f * i, x = (i % 2 ? 0.3f : -0.3f);
        Piece(e, root, "Puff" + std::to_string(i), PrimitiveType::Sphere, p.body, {x, 0.95f, z},
              {0.55f, 0.5f, 0.55f});
    }
    for (int i = 0; i < 4; ++i) {
        // Even legs are on the -x side and the first two are in front, so the order is front left,
        // front right, back left, back right. The other four-legged animals number their legs the
        // same way.
        float x = (i % 2 == 0) ? -0.3f : 0.3f, z = i < 2 ? 0.45f : -0.3f;
        Leg(e, root, i, {x, 0.45f, z}, 0.45f, 0.14f, p.dark, p.dark);
    }
    // Pieces under a pivot are placed relative to it: the face at {0, 0.02, 0.25} ends up at y
    // 0.87 and z 0.97 in the root. Moving the pivot moves the whole head and the point it turns
    // about.
    SceneObject head = Pivot(e, root, "Head", {0, 0.85f, 0.72f});
    Piece(e, head, "Face", PrimitiveType::Sphere, p.dark, {0, 0.02f, 0.25f}, {0.38f, 0.42f, 0.5f},
          Quaternion::Euler(25, 0, 0));
    Piece(e, head, "Topknot", PrimitiveType::Sphere, p.body, {0, 0.22f, 0.14f}, {0.36f, 0.22f, 0.3f});
    // `side` flips both the offset and the roll angle, which makes the second ear a mirror image
    // and not a copy.
    for (float side : {-1.0f, 1.0f})
        Piece(e, head, side < 0 ? "EarL" : "EarR", PrimitiveType::Sphere, p.dark, {side * 0.25f, 0.1f, 0.12f},
              {0.28f, 0.08f, 0.13f}, Quaternion::Euler(0, 0, side * 20));
    Eyes(e, head, p, 0.12f, 0.1f, 0.42f, 0.07f);
    SceneObject tail = Pivot(e, root, "Tail", {0, 0.85f, -0.6f});
    Piece(e, tail, "Tuft", PrimitiveType::Sphere, p.body, {0, -0.05f, -0.08f}, {0.22f, 0.26f, 0.2f});
}

// Round and pink with a flat snout, floppy ears and a curl of a tail.
void RegisterPiggy(eng::Engine& e) {
    Palette p{MakeToyMaterial("PigSkin", {0.98f, 0.70f, 0.74f, 1}),
              MakeToyMaterial("PigHoof", {0.45f, 0.30f, 0.30f, 1}),
              MakeToyMaterial("PigSnout", {0.94f, 0.52f, 0.60f, 1}), nullptr,
              MakeToyMaterial("PigEye", {0.02f, 0.02f, 0.02f, 1})};
    // The pig is built around x = -0.2 and not around the root's origin. The box, mouth, belly,
    // legs, head and tail all carry that offset, so shift them together.
    SceneObject root = Root(e, templates::kPiggy, {-0.2f, 0.48f, 0}, {2, 1.6f, 2.8f}, {-0.2f, 0.45f, 1.5f},
                            {0.6f, 0.8f, 0.4f}, 1.1f, 5, 1.0f);
    Piece(e, root, "Belly", PrimitiveType::Sphere, p.body, {-0.2f, 0.85f, 0}, {1.6f, 1.25f, 2.5f});
    for (int i = 0; i < 4; ++i) {
        // With the offset, the legs stand at x -0.65 and 0.25.
        float x = -0.2f + ((i % 2 == 0) ? -0.45f : 0.45f), z = i < 2 ? 0.7f : -0.7f;
        Leg(e, root, i, {x, 0.45f, z}, 0.45f, 0.26f, p.body, p.dark);
    }
    SceneObject head = Pivot(e, root, "Head", {-0.2f, 1.0f, 1.05f});
    Piece(e, head, "Face", PrimitiveType::Sphere, p.body, {0, 0, 0.2f}, {0.95f, 0.85f, 0.8f});
    // Turned 90 degrees about x, the cylinder's axis points forward, so its y scale of 0.1 is half
    // the snout's depth. The front face is at z 0.6 + 0.1 = 0.7, which is where the nostrils are
    // placed.
    Piece(e, head, "Snout", PrimitiveType::Cylinder, p.pink, {0, -0.08f, 0.6f}, {0.42f, 0.1f, 0.34f},
          Quaternion::Euler(90, 0, 0));
    for (float side : {-1.0f, 1.0f}) {
        Piece(e, head, side < 0 ? "NostrilL" : "NostrilR", PrimitiveType::Sphere, p.dark,
              {side * 0.09f, -0.06f, 0.7f}, {0.07f, 0.1f, 0.04f});
        Piece(e, head, side < 0 ? "EarL" : "EarR", PrimitiveType::Cone, p.pink, {side * 0.3f, 0.42f, 0.15f},
              {0.3f, 0.3f, 0.12f}, Quaternion::Euler(20, 0, side * -25));
    }
    Eyes(e, head, p, 0.22f, 0.14f, 0.55f, 0.09f);
    SceneObject tail = Pivot(e, root, "Tail", {-0.2f, 1.0f, -1.22f});
    Piece(e, tail, "Curl", PrimitiveType::Sphere, p.pink, {0, 0.06f, -0.08f}, {0.14f, 0.24f, 0.14f},
          Quaternion::Euler(-30, 0, 30));
}

// A plump white hen on two yellow legs with a red comb and wattle.
void RegisterChicken(eng::Engine& e) {
    Palette p{MakeToyMaterial("HenFeather", {0.98f, 0.97f, 0.94f, 1}),
              MakeToyMaterial("HenLeg", {0.98f, 0.70f, 0.15f, 1}),
              MakeToyMaterial("HenComb", {0.90f, 0.12f, 0.10f, 1}),
              MakeToyMaterial("HenBeak", {1.00f, 0.78f, 0.12f, 1}),
              MakeToyMaterial("HenEye", {0.02f, 0.02f, 0.02f, 1})};
    SceneObject root = Root(e, templates::kChicken, {0, 0.3f, -0.2f}, {1.2f, 1, 1}, {0, 0.3f, 0.45f},
                            {0.3f, 0.6f, 0.3f}, 1.0f, 4.5f, 0.45f);
    Piece(e, root, "Body", PrimitiveType::Sphere, p.body, {0, 0.55f, -0.15f}, {0.65f, 0.6f, 0.85f});
    // The roll angle changes sign with the side, so the wings mirror each other.
    for (float side : {-1.0f, 1.0f})
        Piece(e, root, side < 0 ? "WingL" : "WingR", PrimitiveType::Sphere, p.body,
              {side * 0.3f, 0.58f, -0.2f}, {0.14f, 0.4f, 0.6f}, Quaternion::Euler(-10, 0, side * 10));
    // The hen has only legs 0 and 1, so code that looks for legs by name finds no Leg2 or Leg3 on
    // her.
    Leg(e, root, 0, {-0.14f, 0.32f, -0.1f}, 0.32f, 0.06f, p.dark, nullptr);
    Leg(e, root, 1, {0.14f, 0.32f, -0.1f}, 0.32f, 0.06f, p.dark, nullptr);
    SceneObject head = Pivot(e, root, "Head", {0, 0.82f, 0.15f});
    Piece(e, head, "Crown", PrimitiveType::Sphere, p.body, {0, 0.08f, 0.05f}, {0.36f, 0.4f, 0.36f});
    Piece(e, head, "Comb", PrimitiveType::Sphere, p.pink, {0, 0.3f, 0.04f}, {0.07f, 0.16f, 0.24f});
    // The quarter turn about x points the cone's tip forward along z; its y scale is therefore the
    // beak's length.
    Piece(e, head, "Beak", PrimitiveType::Cone, p.accent, {0, 0.06f, 0.27f}, {0.11f, 0.16f, 0.11f},
          Quaternion::Euler(90, 0, 0));
    Piece(e, head, "Wattle", PrimitiveType::Sphere, p.pink, {0, -0.06f, 0.2f}, {0.06f, 0.12f, 0.06f});
    Eyes(e, head, p, 0.15f, 0.12f, 0.14f, 0.05f);
    SceneObject tail = Pivot(e, root, "Tail", {0, 0.7f, -0.55f});
    Piece(e, tail, "Plume", PrimitiveType::Sphere, p.body, {0, 0.12f, -0.06f}, {0.16f, 0.4f, 0.22f},
          Quaternion::Euler(-30, 0, 0));
}

// A big black-and-white cow with horns, a pink muzzle and an udder.
void RegisterCow(eng::Engine& e) {
    Palette p{MakeToyMaterial("CowHide", {0.97f, 0.96f, 0.93f, 1}),
              MakeToyMaterial("CowPatch", {0.10f, 0.10f, 0.11f, 1}),
              MakeToyMaterial("CowMuzzle", {0.96f, 0.66f, 0.66f, 1}),
              MakeToyMaterial("CowHorn", {0.90f, 0.85f, 0.70f, 1}),
              MakeToyMaterial("CowEye", {0.02f, 0.02f, 0.02f, 1})};
    // The cow's middle line. Whatever is attached to the root adds `cx`; pieces under the head and
    // tail pivots must not, because their pivots already include it.
    const float cx = -0.7f;
    SceneObject root = Root(e, templates::kCow, {cx, 0.85f, 0.85f}, {3.3f, 1.8f, 5.8f}, {cx, 0.6f, 3.55f},
                            {0.8f, 1.1f, 0.5f}, 1.3f, 5, 1.8f);
    Piece(e, root, "Torso", PrimitiveType::Cube, p.body, {cx, 1.55f, 0.6f}, {1.7f, 1.25f, 3.4f});
    // The rump and chest spheres are centred just inside the torso's ends, at z -1.1 and 2.3, and
    // round off the box.
    Piece(e, root, "Rump", PrimitiveType::Sphere, p.body, {cx, 1.55f, -0.9f}, {1.7f, 1.3f, 1.2f});
    Piece(e, root, "Chest", PrimitiveType::Sphere, p.body, {cx, 1.6f, 2.1f}, {1.7f, 1.3f, 1.2f});
    // The patches are flattened spheres mostly sunk into the hide. With primitives one unit
    // across, the torso's side is 0.85 from the middle and this patch reaches 0.72 + 0.175 =
    // 0.895, so 0.045 of it shows.
    Piece(e, root, "Patch0", PrimitiveType::Sphere, p.dark, {cx + 0.72f, 1.75f, 0.9f}, {0.35f, 0.8f, 1.2f});
    Piece(e, root, "Patch1", PrimitiveType::Sphere, p.dark, {cx - 0.72f, 1.5f, 0.0f}, {0.35f, 0.7f, 1.0f});
    Piece(e, root, "Patch2", PrimitiveType::Sphere, p.dark, {cx + 0.2f, 2.15f, -0.4f}, {0.8f, 0.2f, 0.9f});
    Piece(e, root, "Udder", PrimitiveType::Sphere, p.pink, {cx, 0.88f, -0.3f}, {0.6f, 0.4f, 0.6f});
    for (int i = 0; i < 4; ++i) {
        float x = cx + ((i % 2 == 0) ? -0.58f : 0.58f), z = i < 2 ? 1.9f : -0.8f;
        Leg(e, root, i, {x, 1.05f, z}, 1.05f, 0.34f, p.body, p.dark);
    }
    SceneObject head = Pivot(e, root, "Head", {cx, 2.0f, 2.65f});
    Piece(e, head, "Skull", PrimitiveType::Cube, p.body, {0, 0, 0.45f}, {0.8f, 0.8f, 0.95f},
          Quaternion::Euler(20, 0, 0));
    // It shares the skull's 20 degree tilt and is 0.02 wider, so its sides stand 0.01 proud of the
    // skull instead of lying in the same plane and flickering.
    Piece(e, head, "Blaze", PrimitiveType::Cube, p.dark, {0, 0.12f, 0.55f}, {0.82f, 0.45f, 0.5f},
          Quaternion::Euler(20, 0, 0));
    Piece(e, head, "Muzzle", PrimitiveType::Cube, p.pink, {0, -0.35f, 0.95f}, {0.72f, 0.42f, 0.4f},
          Quaternion::Euler(20, 0, 0));
    for (float side : {-1.0f, 1.0f}) {
        // The negative angle tips each horn outwards, away from the middle of the head.
        Piece(e, head, side < 0 ? "HornL" : "HornR", PrimitiveType::Cone, p.accent,
              {side * 0.45f, 0.5f, 0.3f}, {0.14f, 0.36f, 0.14f}, Quaternion::Euler(0, 0, side * -35));
        Piece(e, head, side < 0 ? "EarL" : "EarR", PrimitiveType::Sphere, p.dark,
              {side * 0.55f, 0.25f, 0.35f}, {0.4f, 0.12f, 0.22f});
    }
    Eyes(e, head, p, 0.36f, 0.12f, 0.72f, 0.1f);
    SceneObject tail = Pivot(e, root, "Tail", {cx, 2.0f, -1.45f});
    // Half the length is 0.55, so the cylinder hangs from the pivot down to -1.1, the height at
    // which the tip is centred.
    Piece(e, tail, "Switch", PrimitiveType::Cylinder, p.body, {0, -0.55f, -0.05f}, {0.08f, 0.55f, 0.08f});
    Piece(e, tail, "Tip", PrimitiveType::Sphere, p.dark, {0, -1.1f, -0.05f}, {0.18f, 0.3f, 0.18f});
}

// A grey rat: a low pear-shaped body, a pointed nose with whiskers, big pink ears and a long tail.
void RegisterRat(eng::Engine& e) {
    Palette p{MakeToyMaterial("RatFur", {0.52f, 0.50f, 0.50f, 1}),
              MakeToyMaterial("RatDark", {0.25f, 0.24f, 0.24f, 1}),
              MakeToyMaterial("RatPink", {0.96f, 0.66f, 0.70f, 1}), nullptr,
              MakeToyMaterial("RatEye", {0.02f, 0.02f, 0.02f, 1})};
    // The quickest of the five, both walking and running.
    SceneObject root = Root(e, templates::kRat, {0, 0.3f, 0.1f}, {1.2f, 0.6f, 1.8f}, {0, 0.2f, 1.05f},
                            {0.3f, 0.4f, 0.3f}, 1.6f, 7, 0.6f);
    Piece(e, root, "Body", PrimitiveType::Sphere, p.body, {0, 0.38f, 0}, {0.7f, 0.5f, 1.2f});
    Piece(e, root, "Haunch", PrimitiveType::Sphere, p.body, {0, 0.4f, -0.35f}, {0.8f, 0.55f, 0.7f});
    for (int i = 0; i < 4; ++i) {
        float x = (i % 2 == 0) ? -0.24f : 0.24f, z = i < 2 ? 0.35f : -0.35f;
        Leg(e, root, i, {x, 0.2f, z}, 0.2f, 0.1f, p.pink, nullptr);
    }
    SceneObject head = Pivot(e, root, "Head", {0, 0.45f, 0.55f});
    Piece(e, head, "Snout", PrimitiveType::Cone, p.body, {0, -0.02f, 0.25f}, {0.36f, 0.5f, 0.32f},
          Quaternion::Euler(90, 0, 0));
    Piece(e, head, "Nose", PrimitiveType::Sphere, p.pink, {0, -0.02f, 0.5f}, {0.08f, 0.08f, 0.08f});
    for (float side : {-1.0f, 1.0f}) {
        Piece(e, head, side < 0 ? "EarL" : "EarR", PrimitiveType::Sphere, p.pink, {side * 0.17f, 0.2f, 0.1f},
              {0.22f, 0.24f, 0.06f});
        // One thin bar on each side stands for the whiskers, angled 15 degrees about the vertical
        // in opposite directions.
        Piece(e, head, side < 0 ? "WhiskerL" : "WhiskerR", PrimitiveType::Cube, p.dark,
              {side * 0.12f, -0.02f, 0.42f}, {0.3f, 0.01f, 0.01f}, Quaternion::Euler(0, side * 15, 0));
    }
    Eyes(e, head, p, 0.1f, 0.08f, 0.25f, 0.06f);
    SceneObject tail = Pivot(e, root, "Tail", {0, 0.35f, -0.7f});
    // Four segments form a tail that tapers and curves to one side. Segment 0 is at z -0.2 and
    // 0.06 thick, segment 3 at z -1.1 and 0.03 thick. Each is 0.32 long while the step back is
    // 0.3, so the joints stay covered.
    for (int i = 0; i < 4; ++i)
        Piece(e, tail, "Tail" + std::to_string(i), PrimitiveType::Cylinder, p.pink,
              {0.06f * i, -0.05f * i, -0.2f - 0.3f * i}, {0.06f - 0.01f * i, 0.16f, 0.06f - 0.01f * i},
              Quaternion::Euler(100 + 6.0f * i, 10.0f * i, 0));
}

// A bale of hay with two bands: a loose body that animals come to eat.
void RegisterFood(eng::Engine& e) {
    auto hay = MakeToyMaterial("Hay", {0.93f, 0.80f, 0.38f, 1});
    auto band = MakeToyMaterial("HayBand", {0.55f, 0.36f, 0.18f, 1});
    SceneObject root = e.CreateTemplate(templates::kFood);
    // The root keeps a scale of one and only the drawn children are scaled, so the bands are not
    // stretched by the bale. The collider's size repeats the bale's scale, and the two must be
    // changed together.
    root.AddComponent<eng::BoxCollider>()->SetSize({0.9f, 0.55f, 0.6f});
    auto body = root.AddComponent<eng::Rigidbody>();
    body->SetMass(0.5f);
    // Interpolation smooths the drawn movement between physics steps.
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    root.AddComponent<game::Food>();
    // Built directly and not with Piece, which would tag the bale as part of an animal.
    SceneObject bale = e.CreateTemplateChild("Bale", root);
    bale.SetLocalScale({0.9f, 0.55f, 0.6f});
    auto r = bale.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(PrimitiveType::Cube);
    r->sharedMaterial = hay;
    for (float x : {-0.22f, 0.22f}) {
        SceneObject b = e.CreateTemplateChild("Band", root);
        b.SetLocalPosition({x, 0, 0});
        // The bands are 0.02 higher and deeper than the bale, so they stand 0.01 out of each face
        // and do not flicker against it.
        b.SetLocalScale({0.06f, 0.57f, 0.62f});
        auto br = b.AddComponent<eng::MeshRenderer>();
        br->mesh = e.graphics().Primitive(PrimitiveType::Cube);
        br->sharedMaterial = band;
    }
}

// A short burst of dark red droplets that fall and fade; removes itself.
void RegisterBloodSplash(eng::Engine& e) {
    SceneObject root = e.CreateTemplate(templates::kBloodSplash);
    auto ps = root.AddComponent<eng::ParticleSystem>();
    ps->duration = 0.2f;
    // One burst of 26 droplets at time 0. They live for 0.45 to 0.9 seconds, so they outlast the
    // 0.2 second duration.
    ps->bursts = {{0, 26}};
    ps->startLifetimeMin = 0.45f, ps->startLifetimeMax = 0.9f;
    ps->startSpeedMin = 2.5f, ps->startSpeedMax = 6;
    ps->startSizeMin = 0.12f, ps->startSizeMax = 0.3f;
    ps->startColorA = {0.62f, 0.02f, 0.03f, 1};
    ps->startColorB = {0.85f, 0.08f, 0.06f, 1};
    ps->direction = {0, 1, 0};
    // The wide angle around straight up throws the droplets out to the sides as well as upwards.
    ps->spreadAngle = 70;
    ps->gravityModifier = 0.12f;
    ps->sizeAtEnd = 0.5f;
    // White leaves the droplet's own colour unchanged. Opacity stays full for the first 70% of its
    // life and then falls to zero: a droplet that lives 0.9 seconds starts to fade after 0.63.
    ps->colorOverLifetime = {{0, Color::White()}, {0.7f, Color::White()}, {1, {1, 1, 1, 0}}};
    ps->destroyOnFinish = true;
}

}  // namespace

// A new animal needs a call here as well as its name in the header.
void RegisterHerdTemplates(eng::Engine& e) {
    RegisterSheep(e);
    RegisterPiggy(e);
    RegisterChicken(e);
    RegisterCow(e);
    RegisterRat(e);
    RegisterFood(e);
    RegisterBloodSplash(e);
}

}  // namespace content
