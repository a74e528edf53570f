/*
 * Builds the named templates that the game scene later copies: shapes, missile, bomb, drag line,
 * placement controller and sound object. RegisterCoreTemplates makes one rainbow palette and
 * passes it to the builders that need it. Most builders create objects through Part, then add
 * colliders and bodies. The controller is filled in by looking templates up by name, so it has to
 * be registered after them.
 */
#include "content/core/CoreTemplates.h"

#include <string>
#include <vector>

#include "content/audio/GameSounds.h"
#include "content/core/CoreMaterials.h"
#include "content/core/SceneBudgetContent.h"
#include "content/turrets/TurretContent.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "game/camera_ui/BGM.h"
#include "game/core/CubeController.h"
#include "game/core/createCube.h"
#include "game/core/cube.h"

namespace content {

namespace {

using eng::PrimitiveType;
using eng::Quaternion;
using eng::SceneObject;
using eng::Vector3;

// A drawn part of a template: the built-in mesh with a material at a local pose and scale. With no
// parent it is the template's root.
SceneObject Part(eng::Engine& e, SceneObject parent, const std::string& name, PrimitiveType type,
                 eng::MaterialRef material, Vector3 position, Vector3 scale,
                 Quaternion rotation = Quaternion::Identity()) {
    SceneObject o = parent ? e.CreateTemplateChild(name, parent) : e.CreateTemplate(name);
    o.SetLocalPosition(position);
    o.SetLocalRotation(rotation);
    // Pose and scale are local, so a scaled parent affects its children: an offset of -1.3 under a
    // y scale of 1.1 ends up 1.43 below the parent's centre.
    o.SetLocalScale(scale);
    auto r = o.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(type);
    r->sharedMaterial = std::move(material);
    return o;
}

// A convex collider from the part's own mesh (a box when no mesh is there, as without graphics).
void AddHull(SceneObject o) {
    // Reads the renderer's mesh, so this must run after Part has set it; called earlier, it would
    // fall back to the box.
    auto r = o.GetComponent<eng::MeshRenderer>();
    if (r && r->mesh && !r->mesh->positions.empty()) {
        auto hull = o.AddComponent<eng::MeshCollider>();
        hull->SetConvex(true);
        hull->SetMesh(r->mesh->positions, r->mesh->indices);
    } else {
        o.AddComponent<eng::BoxCollider>();
    }
}

// Returns the body so that a caller can adjust it further, as RegisterMissile does with the
// collision mode. Interpolation smooths the drawn motion between physics steps.
eng::Ref<eng::Rigidbody> AddBody(SceneObject o, float mass) {
    auto body = o.AddComponent<eng::Rigidbody>();
    body->SetMass(mass);
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    return body;
}

// A stackable textured cube: what a low-quality Cube press and a Block drag make.
void AddCubeBody(SceneObject o) {
    o.SetTag("Cube");
    o.AddComponent<eng::BoxCollider>();
    AddBody(o, 1);
    o.AddComponent<game::CubeController>();
}

// The template wears the first rainbow colour; the whole palette reaches the controller
// separately, through cubeMaterials.
SceneObject RegisterCubeNormal(eng::Engine& e, const std::vector<eng::MaterialRef>& rainbow) {
    SceneObject t = Part(e, {}, templates::kCubeNormal, PrimitiveType::Cube, rainbow[0], {}, Vector3::One());
    AddCubeBody(t);
    return t;
}

// 91 loose blocks: a 5x5 footprint three layers high with a 4x4 cap, coloured in diagonal bands.
SceneObject RegisterCube5_5(eng::Engine& e, const std::vector<eng::MaterialRef>& rainbow) {
    // The root is only a holder without a body. Each block gets its own collider, body and
    // CubeController, so the blocks move independently.
    SceneObject root = e.CreateTemplate(templates::kCube5_5);
    // Captured by reference and never reset between layers, so names stay unique: 3 * 25 + 16
    // blocks run from Block0 to Block90.
    int n = 0;
    auto add = [&](int size, float y, int layer) {
        // Centres the layer on the root. Size 5 gives 2, so x runs from -2 to 2; size 4 gives 1.5,
        // so the cap runs from -1.5 to 1.5 and its blocks straddle the seams below.
        float half = (size - 1) * 0.5f;
        for (int x = 0; x < size; ++x)
            for (int z = 0; z < size; ++z) {
                // Blocks with equal x + z share a colour, and each layer shifts the bands by one.
                // The modulo wraps past the palette's end: x = 4, z = 4 on layer 2 is 10 % 8,
                // colour 2.
                const auto& m = rainbow[static_cast<size_t>(x + z + layer) % rainbow.size()];
                SceneObject p = Part(e, root, "Block" + std::to_string(n++), PrimitiveType::Cube, m,
                                     {x - half, y, z - half}, Vector3::One());
                AddCubeBody(p);
            }
    };
    for (int layer = 0; layer < 3; ++layer) add(5, static_cast<float>(layer), layer);
    // The cap sits at height 3, directly above layers 0 to 2, and passes 3 as its layer to
    // continue the colour shift.
    add(4, 3, 3);
    return root;
}

// Unlike the cubes, the ball gets neither the "Cube" tag nor a CubeController.
SceneObject RegisterSphereNormal(eng::Engine& e, const std::vector<eng::MaterialRef>& rainbow) {
    SceneObject t =
        Part(e, {}, templates::kSphereNormal, PrimitiveType::Sphere, rainbow[0], {}, Vector3::One());
    t.AddComponent<eng::SphereCollider>()->SetBounciness(0.3f);
    AddBody(t, 1);
    return t;
}

// Tall enough (2.7) to reach the next domino laid 1.35 away, so a pushed row topples in turn.
SceneObject RegisterDomino(eng::Engine& e, const std::vector<eng::MaterialRef>& rainbow) {
    // The thin side lies along z. With 1.35 between centres in that direction, the gap between
    // faces is 1.35 - 0.36 = 0.99, well within the height of 2.7.
    SceneObject t = Part(e, {}, templates::kDomino, PrimitiveType::Cube, rainbow[0], {}, {1.2f, 2.7f, 0.36f});
    t.SetTag("Domino");
    t.AddComponent<eng::BoxCollider>();
    AddBody(t, 1);
    return t;
}

// A plank on two posts; the three pieces stand loose once placed.
SceneObject RegisterBridge(eng::Engine& e) {
    auto wood = MakeWoodMaterial();
    auto post = MakeToyMaterial("BridgePost", {0.86f, 0.36f, 0.28f, 1});
    SceneObject root = e.CreateTemplate(templates::kBridge);
    for (float x : {-2.4f, 2.4f}) {
        // A post 2 high with its centre at 1 stands from 0 to 2, so its foot is level with the
        // root.
        SceneObject p = Part(e, root, x < 0 ? "PostLeft" : "PostRight", PrimitiveType::Cube, post,
                             {x, 1.0f, 0}, {1.0f, 2.0f, 1.6f});
        p.AddComponent<eng::BoxCollider>();
        AddBody(p, 2);
    }
    // The deck's underside is at 2.25 - 0.25 = 2, exactly on the post tops, so it starts neither
    // overlapping nor dropping. It reaches 3.3 to each side and the posts 2.9, which leaves an
    // overhang of 0.4. No joint is added, so only contact holds it up.
    SceneObject deck = Part(e, root, "Deck", PrimitiveType::Cube, wood, {0, 2.25f, 0}, {6.6f, 0.5f, 2.0f});
    deck.AddComponent<eng::BoxCollider>();
    AddBody(deck, 3);
    return root;
}

SceneObject RegisterWedge(eng::Engine& e) {
    auto m = MakeToyMaterial("WedgeToy", {0.99f, 0.66f, 0.20f, 1});
    SceneObject t = Part(e, {}, templates::kWedge, PrimitiveType::Wedge, m, {}, {1.4f, 1.4f, 1.4f});
    // Follows Part because the hull is made from the mesh assigned there; a plain box would fill
    // in the sloped side.
    AddHull(t);
    AddBody(t, 1);
    return t;
}

// Dropped from 30 above the point pressed: the root stays on the point, the body falls onto it.
SceneObject RegisterMissile(eng::Engine& e) {
    auto shell = MakeToyMaterial("MissileShell", {0.95f, 0.95f, 0.93f, 1});
    auto red = MakeToyMaterial("MissileRed", {0.90f, 0.20f, 0.18f, 1});
    auto fin = MakeMetalMaterial("MissileFin", {0.25f, 0.27f, 0.30f, 1});
    SceneObject root = e.CreateTemplate(templates::kMissile);
    SceneObject body =
        Part(e, root, "MissileBody", PrimitiveType::Cylinder, shell, {0, 30, 0}, {0.5f, 1.1f, 0.5f});
    auto rb = AddBody(body, 2);
    // At a gravity of 9.81, a fall of 30 ends near 24 units per second. Continuous detection
    // sweeps the motion, so the body does not pass through thin objects between two physics steps.
    rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    body.AddComponent<eng::CapsuleCollider>()->Set(0.5f, 2.0f, 1);
    // Children of the body: scales are relative to the body's (0.5, 1.1, 0.5).
    Part(e, body, "Nose", PrimitiveType::Cone, red, {0, -1.3f, 0}, {1, 0.6f, 1},
         Quaternion::Euler(180, 0, 0));
    // Slightly wider than the shell (1.04 against 1), so the red ring shows outside it instead of
    // sharing its surface.
    Part(e, body, "Band", PrimitiveType::Cylinder, red, {0, -0.55f, 0}, {1.04f, 0.08f, 1.04f});
    // Two crossed plates, turned 45 and 135 degrees, make four fins because each passes right
    // through the shell: 2.8 * 0.5 = 1.4 wide. The body's x and z scales are equal, so the turn
    // does not skew them; keep them equal when resizing.
    for (int i = 0; i < 2; ++i)
        Part(e, body, "Fin" + std::to_string(i), PrimitiveType::Cube, fin, {0, 0.8f, 0}, {2.8f, 0.32f, 0.16f},
             Quaternion::Euler(0, 45.0f + 90.0f * i, 0));
    return root;
}

// A round bomb with a fuse, resting on the point pressed.
SceneObject RegisterBomb(eng::Engine& e) {
    auto black = MakeMetalMaterial("BombShell", {0.13f, 0.14f, 0.17f, 1});
    auto cap = MakeMetalMaterial("BombCap", {0.62f, 0.55f, 0.38f, 1});
    auto fuse = eng::MakeMaterial("BombFuse", {0.85f, 0.75f, 0.55f, 1});
    SceneObject root = e.CreateTemplate(templates::kBomb);
    // The body is on the root here, not on a child as in the missile, so shell, cap and fuse move
    // as one piece.
    AddBody(root, 3);
    // The centre height is half the diameter (1.3 / 2 = 0.65), which puts the lowest point at the
    // root. Change both together.
    SceneObject shell =
        Part(e, root, "Shell", PrimitiveType::Sphere, black, {0, 0.65f, 0}, {1.3f, 1.3f, 1.3f});
    shell.AddComponent<eng::SphereCollider>();
    // Cap and fuse are only drawn; the shell carries the bomb's one collider.
    Part(e, root, "Cap", PrimitiveType::Cylinder, cap, {0, 1.32f, 0}, {0.36f, 0.1f, 0.36f});
    Part(e, root, "Fuse", PrimitiveType::Cylinder, fuse, {0.08f, 1.55f, 0}, {0.07f, 0.16f, 0.07f},
         Quaternion::Euler(0, 0, -20));
    return root;
}

SceneObject RegisterBlockLine(eng::Engine& e) {
    SceneObject t = e.CreateTemplate(templates::kBlockLine);
    auto line = t.AddComponent<eng::LineRenderer>();
    // Two points, one for each end of a straight line.
    line->SetPositionCount(2);
    line->width = 0.18f;
    line->color = {1.0f, 0.85f, 0.25f, 1};
    return t;
}

SceneObject RegisterSpinningCube(eng::Engine& e, const std::vector<eng::MaterialRef>& rainbow) {
    // Index 5 is the blue swatch, so the palette must keep at least six entries.
    SceneObject t = Part(e, {}, templates::kSpinningCube, PrimitiveType::Cube, rainbow[5], {}, {5, 5, 5});
    t.AddComponent<game::cube>();
    return t;
}

void RegisterPlacementController(eng::Engine& e, const std::vector<eng::MaterialRef>& rainbow) {
    SceneObject t = e.CreateTemplate(templates::kPlacementController);
    auto c = t.AddComponent<game::createCube>();
    AddSceneBudget(t);
    // Every lookup from here to the drag line depends on that name being registered already. A new
    // shape needs its registration placed before this function runs as well as a field here.
    c->cubeNormalPref = e.FindTemplate(templates::kCubeNormal);
    c->cube5Pref = e.FindTemplate(templates::kCube5_5);
    c->sphereNormalPref = e.FindTemplate(templates::kSphereNormal);
    c->domino = e.FindTemplate(templates::kDomino);
    c->bridge = e.FindTemplate(templates::kBridge);
    c->wedge = e.FindTemplate(templates::kWedge);
    c->turret = e.FindTemplate(templates::kTurret);
    c->missile = e.FindTemplate(templates::kMissile);
    c->detonator = e.FindTemplate(templates::kBomb);
    c->line = e.FindTemplate(templates::kBlockLine);
    c->cubeMaterials = rainbow;
    // Matches the unit scale of the cube templates.
    c->cubeSize = 1;
    c->power = 28;
}

void RegisterGameSound(eng::Engine& e) {
    SceneObject t = e.CreateTemplate(templates::kGameSound);
    t.AddComponent<eng::AudioSource>();
    auto bgm = t.AddComponent<game::BGM>();
    GameSounds sounds;
    // The strings are lookup keys into GameSounds and must match the names it knows.
    bgm->seCreate = sounds.Get("create");
    bgm->seMissile = sounds.Get("missile");
}

}  // namespace

void RegisterCoreTemplates(eng::Engine& e) {
    // One palette serves all the builders below, so their templates share materials instead of
    // each building its own.
    std::vector<eng::MaterialRef> rainbow = MakeRainbowMaterials();
    RegisterCubeNormal(e, rainbow);
    RegisterCube5_5(e, rainbow);
    RegisterSphereNormal(e, rainbow);
    RegisterDomino(e, rainbow);
    RegisterBridge(e);
    RegisterWedge(e);
    // The name is passed in so that the controller's lookup of kTurret finds the result.
    RegisterTurretTemplates(e, templates::kTurret);
    RegisterMissile(e);
    RegisterBomb(e);
    RegisterBlockLine(e);
    RegisterSpinningCube(e, rainbow);
    // Must stay below the ten templates it looks up; a shape registered after it would not be
    // there to find.
    RegisterPlacementController(e, rainbow);
    RegisterGameSound(e);
}

}  // namespace content
