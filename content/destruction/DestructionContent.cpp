#include "content/destruction/DestructionContent.h"

#include <string>
#include <vector>

#include "content/audio/GameSounds.h"
#include "content/audio/SoundNames.h"
#include "content/destruction/TouchContent.h"
#include "content/storage/CraftBlocks.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/ExplosionEffect.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"
#include "engine_api/Textures.h"
#include "game/core/createCube.h"
#include "game/destruction/BlastAftermath.h"
#include "game/destruction/BlastEffect.h"
#include "game/destruction/DetonationNames.h"
#include "game/destruction/DetonatorMissileCraft.h"
#include "game/destruction/EnemyRay.h"
#include "game/destruction/ExplosionForce.h"
#include "game/destruction/MissileControler.h"
#include "game/destruction/Present.h"
#include "game/destruction/SmartPhone.h"
#include "game/destruction/TNT.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::SceneObject;
using eng::Vector3;

/// A visible part of a template: the built-in mesh with a renderer and, when asked, a box collider.
SceneObject Part(eng::Engine& e, SceneObject parent, const std::string& name, eng::MaterialRef material,
                 Vector3 localPos, Vector3 scale, bool collider) {
    SceneObject o = e.CreateTemplateChild(name, parent);
    o.SetLocalPosition(localPos);
    o.SetLocalScale(scale);
    auto r = o.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(PrimitiveType::Cube);
    r->sharedMaterial = std::move(material);
    if (collider) o.AddComponent<eng::BoxCollider>();
    return o;
}

/// Gives a template root the mesh and box collider of a cube of `scale`.
void CubeLook(eng::Engine& e, SceneObject root, eng::MaterialRef material, Vector3 scale, Color tint) {
    root.SetLocalScale(scale);
    auto r = root.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(PrimitiveType::Cube);
    r->sharedMaterial = std::move(material);
    r->tint = tint;
    root.AddComponent<eng::BoxCollider>();
}

struct Sounds {
    std::vector<eng::AudioClip> nearClips, farClips;
    eng::AudioClip fuse;
};

Sounds LoadSounds() {
    GameSounds sounds;
    Sounds s;
    for (auto n : sounds::kExplosionNear) s.nearClips.push_back(sounds.Get(n));
    for (auto n : sounds::kExplosionFar) s.farClips.push_back(sounds.Get(n));
    s.fuse = sounds.Get(sounds::kFuse);
    return s;
}

/// The look of an explosion effect.
struct EffectLook {
    /// Size of the visuals (10 is full-sized).
    float size = 10;
    /// Multiplies the particle counts.
    float detail = 1;
    /// Seconds the effect object stays after its last explosion.
    float destroyTime = 7;
};

/// The visuals and root component of an explosion-effect template.
void AddEffect(SceneObject root, const EffectLook& look) {
    auto blast = root.AddComponent<game::BlastEffect>();
    blast->size = look.size;
    blast->detail = look.detail;
    blast->destroyTime = look.destroyTime;
    root.AddComponent<eng::ExplosionEffect>();
}

/// Effect size for a blast radius: the fireball fills the sphere the blast pushes.
constexpr float kEffectSizePerRadius = 1.25f;

/// What one detonation template does: its camera shake, the force of its blast and the size of its look.
struct BlastSettings {
    game::ExplosionForce::ShakeMode shake = game::ExplosionForce::ShakeMode::Normal;
    /// Reach of the blast, world units.
    float radius = 0;
    /// Impulse of the explosion force.
    float power = 0;
    float upwardsBias = 0;
    /// Frees craft blocks and lights TNT.
    bool craftBomb = false;
};

void RegisterDetonation(eng::Engine& e, const char* name, const BlastSettings& b, const Sounds& s) {
    SceneObject root = e.CreateTemplate(name);
    auto audio = root.AddComponent<eng::AudioSource>();
    audio->SetVolume(0.9f);
    auto force = root.AddComponent<game::ExplosionForce>();
    force->shakeMode = b.shake;
    force->radius = b.radius;
    force->power = b.power;
    force->upwardsBias = b.upwardsBias;
    force->isCraftBomb = b.craftBomb;
    force->nearSounds = s.nearClips;
    force->farSounds = s.farClips;
    AddEffect(root, {.size = b.radius * kEffectSizePerRadius, .detail = 1, .destroyTime = 7});
}

void RegisterEffects(eng::Engine& e) {
    struct Effect {
        const char* name;
        EffectLook look;
    };
    for (const Effect& effect : {Effect{game::kNormalEffect, {.size = 10, .detail = 1}},
                                 Effect{game::kTinyEffect, {.size = 4, .detail = 0.6f}},
                                 Effect{game::kCraftEffect, {.size = 8, .detail = 1}},
                                 Effect{game::kMissileCraftEffect, {.size = 5, .detail = 0.8f}}})
        AddEffect(e.CreateTemplate(effect.name), effect.look);
    e.FindTemplate(game::kMissileCraftEffect).AddComponent<game::DetonatorMissileCraft>();
}

/// The missile: a probe particle released where the missile's falling body starts, falling with it
/// under the same gravity, strikes the first thing below the placement point and detonates there; the
/// missile object goes with the strike.
void ArmMissile(eng::Engine& e, SceneObject root, bool craftDetonation) {
    SceneObject body = root.FindChild("MissileBody");
    eng::Ref<eng::ParticleSystem> ps = root.GetComponent<eng::ParticleSystem>();
    if (!ps) ps = root.AddComponent<eng::ParticleSystem>();
    ps->duration = 0.05f;
    ps->looping = false;
    ps->destroyOnFinish = true;
    ps->bursts = {{0, 1}};
    ps->shapeOffset = body ? body.localPosition() : Vector3{0, 30, 0};
    ps->direction = Vector3::Down();
    ps->spreadAngle = 0;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->gravityModifier = 1;
    ps->startLifetimeMin = ps->startLifetimeMax = 5;
    ps->startSizeMin = ps->startSizeMax = body ? 0.8f : 1.2f;
    ps->startColorA = ps->startColorB = {1, 0.7f, 0.3f, body ? 0.6f : 1.0f};
    ps->additive = true;
    ps->collision = true;
    ps->lifetimeLoss = 1;
    ps->bounce = 0;
    ps->collisionRadius = 0.05f;
    ps->sendCollisionMessages = true;
    eng::Ref<game::MissileControler> controller = root.GetComponent<game::MissileControler>();
    if (!controller) controller = root.AddComponent<game::MissileControler>();
    controller->isBombCraft = craftDetonation;
}

SceneObject TemplateOrNew(eng::Engine& e, const char* name) {
    SceneObject root = e.FindTemplate(name);
    if (!root) {
        e.log().Debug(std::string("destruction content: no '") + name + "' template; making one");
        root = e.CreateTemplate(name);
    }
    return root;
}

/// The bomb: placed on the point pressed, it carries a craft blast with a short fuse.
void ArmBomb(SceneObject root, const Sounds& s) {
    eng::Ref<eng::AudioSource> audio = root.GetComponent<eng::AudioSource>();
    if (!audio) audio = root.AddComponent<eng::AudioSource>();
    audio->clip = s.fuse;
    audio->playOnAwake = true;
    audio->SetVolume(0.5f);
    auto force = root.AddComponent<game::ExplosionForce>();
    force->shakeMode = game::ExplosionForce::ShakeMode::Normal;
    force->_explodeDelay = 2;
    force->radius = 9;
    force->power = 65;
    force->upwardsBias = 2;
    force->isCraftBomb = true;
    force->nearSounds = s.nearClips;
    force->farSounds = s.farClips;
    root.AddComponent<eng::ExplosionEffect>();
    root.AddComponent<game::BlastAftermath>()->effectSize = force->radius * kEffectSizePerRadius;
}

void RegisterCraftBlocks(eng::Engine& e) {
    auto toy = eng::ProceduralTexture("ToyBlock");
    SceneObject tnt = e.CreateTemplate("TNT");
    tnt.SetTag("Craft");
    // A white material so that the renderer's tint alone decides the shown colour (grey once burnt).
    CubeLook(e, tnt, eng::MakeMaterial("TNT", Color::White(), toy), {1, 1, 1}, {0.85f, 0.12f, 0.1f, 1});
    Part(e, tnt, "Band", eng::MakeMaterial("TNTBand", {0.95f, 0.9f, 0.75f, 1}), {0, 0, 0},
         {1.02f, 0.3f, 1.02f}, false);
    tnt.AddComponent<game::TNT>();
    // The building-block panel's TNT block fuses like this one.
    if (SceneObject craftTnt = e.FindTemplate("CraftTNT"); craftTnt && !craftTnt.GetComponent<game::TNT>())
        craftTnt.AddComponent<game::TNT>();
}

void RegisterTimedProps(eng::Engine& e) {
    SceneObject present = e.CreateTemplate("Present");
    present.SetTag("Craft");
    CubeLook(e, present, eng::MakeMaterial("PresentBox", {0.85f, 0.15f, 0.25f, 1}), {0.9f, 0.9f, 0.9f},
             Color::White());
    auto ribbon = eng::MakeMaterial("Ribbon", {1, 0.85f, 0.2f, 1});
    Part(e, present, "RibbonX", ribbon, {0, 0, 0}, {1.03f, 1.03f, 0.18f}, false);
    Part(e, present, "RibbonZ", ribbon, {0, 0, 0}, {0.18f, 1.03f, 1.03f}, false);
    present.AddComponent<eng::Rigidbody>()->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    present.AddComponent<game::Present>();

    SceneObject phone = e.CreateTemplate("SmartPhone");
    phone.SetTag("Craft");
    CubeLook(e, phone, eng::MakeMaterial("PhoneBody", {0.08f, 0.08f, 0.1f, 1}), {0.5f, 0.08f, 1},
             Color::White());
    auto screen = eng::MakeMaterial("PhoneScreen", {0.35f, 0.65f, 1, 1});
    screen->unlit = true;
    Part(e, phone, "Screen", screen, {0, 0.55f, 0}, {0.85f, 0.2f, 0.85f}, false);
    phone.AddComponent<eng::Rigidbody>()->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    phone.AddComponent<game::SmartPhone>();
}

void RegisterTarget(eng::Engine& e) {
    SceneObject wreck = e.CreateTemplate("TargetRayWreck");
    CubeLook(e, wreck, eng::MakeMaterial("Wreck", {0.12f, 0.1f, 0.09f, 1}), {2, 0.7f, 2}, Color::White());
    wreck.AddComponent<eng::Rigidbody>()->SetMass(4);

    SceneObject burst = e.CreateTemplate("TargetRayBurst");
    AddEffect(burst, {.size = 6, .detail = 1, .destroyTime = 6});

    SceneObject target = e.CreateTemplate("TargetRay");
    target.SetTag("EnemyRay");
    auto look = eng::MakeMaterial("Target", {0.55f, 0.6f, 0.65f, 1}, eng::ProceduralTexture("Checker"));
    look->metallic = 0.5f;
    CubeLook(e, target, look, {2, 2, 2}, Color::White());
    auto ray = target.AddComponent<game::EnemyRay>();
    ray->destroyOB = wreck;
    ray->destroyParticle = burst;
    ray->_renderer = target.GetComponent<eng::MeshRenderer>();
}

/// A tower of bonded bricks (4 x 4 footprint, 6 layers) that blasts take apart piece by piece.
void RegisterDemolitionTower(eng::Engine& e) {
    SceneObject root = e.CreateTemplate("DemolitionTower");
    root.SetTag("Structure");
    auto brick = eng::MakeMaterial("TowerBrick", {0.78f, 0.72f, 0.62f, 1}, eng::ProceduralTexture("Bricks"));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z) {
                SceneObject piece = Part(e, root, "Piece", brick,
                                         {static_cast<float>(x) - 1.5f, static_cast<float>(y) + 0.5f,
                                          static_cast<float>(z) - 1.5f},
                                         {1, 1, 1}, true);
                piece.SetTag("Breakable");
            }
    auto body = root.AddComponent<eng::Rigidbody>();
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    root.AddComponent<eng::RigidDemolition>()->objectType = eng::DemolitionObjectType::ConnectedCluster;
}

}  // namespace

void RegisterDestructionTemplates(eng::Engine& e) {
    Sounds sounds = LoadSounds();
    RegisterEffects(e);
    RegisterDetonation(e, game::kRocketDetonation,
                       {.shake = game::ExplosionForce::ShakeMode::Tiny,
                        .radius = 6,
                        .power = 45,
                        .upwardsBias = 1.5f,
                        .craftBomb = false},
                       sounds);
    RegisterDetonation(e, game::kCraftDetonation,
                       {.shake = game::ExplosionForce::ShakeMode::Normal,
                        .radius = 8,
                        .power = 60,
                        .upwardsBias = 2,
                        .craftBomb = true},
                       sounds);
    ArmMissile(e, TemplateOrNew(e, "Missile"), false);
    ArmBomb(TemplateOrNew(e, "Bomb"), sounds);
    // The building-block panel's bomb and missile work on blocks: the same fuse and strike, with the
    // craft detonation that frees blocks and lights TNT.
    if (SceneObject craftBomb = e.FindTemplate(kCraftBombTemplate)) ArmBomb(craftBomb, sounds);
    if (SceneObject craftMissile = e.FindTemplate(kCraftMissileTemplate)) ArmMissile(e, craftMissile, true);
    RegisterCraftBlocks(e);
    RegisterTimedProps(e);
    RegisterTarget(e);
    RegisterDemolitionTower(e);
    RegisterTouchTemplates(e);
}

void BuildDestructionScene(eng::Engine& e, GameSceneContext& scene) {
    eng::SceneObject touch = BuildTouchTool(e);
    if (auto controller = scene.createCube.GetComponent<game::createCube>()) controller->touchOb = touch;
}

}  // namespace content
