/*
 * Builds the templates of the turret weapons and returns a list of specs that pairs each template
 * with its flash, fire interval, spread, sound and volume. RegisterTurretWeapons makes the impacts
 * first, because shots and one-shot beams store a reference to theirs, then the shots, beams, arc
 * and flame, and fills the list last. The helpers only create objects, attach components and set
 * fields. One weapon index serves as list slot, as the type stamped on shots and beams and as the
 * choice of sound, so these must stay in step.
 */
#include "content/turrets/TurretWeaponsContent.h"

#include <string>

#include "content/audio/WeaponSounds.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/ShotPool.h"
#include "engine_api/WeaponVisuals.h"
#include "game/destruction/FlameCollisionSender.h"
#include "game/destruction/TurretBeam.h"
#include "game/destruction/TurretLightning.h"
#include "game/destruction/TurretShot.h"
#include "game/destruction/TurretWeapons.h"

namespace content {

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vector3;

/// A burst of sparks with a flash, played from the pool's one shared copy of the template.
SceneObject Impact(eng::Engine& e, const std::string& name, Color spark, Color flash, int count, float speed,
                   float flashSize, float life = 0.55f) {
    SceneObject root = e.CreateTemplate(name);
    auto ps = root.AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    // The cap has to cover overlapping bursts, since one copy serves them all: at 40 sparks, the
    // largest count used below, 4000 leaves room for 100 bursts at once.
    ps->maxParticles = 4000;
    // The longest spark lives 0.05 s less than `life`: the default 0.55 gives 0.2 to 0.5 s, and
    // 0.35 gives 0.2 to 0.3 s. A `life` under 0.25 would put the maximum below the minimum.
    ps->startLifetimeMin = 0.2f, ps->startLifetimeMax = life - 0.05f;
    // The slowest spark has 40% of the top speed, so a speed of 10 gives 4 to 10.
    ps->startSpeedMin = speed * 0.4f, ps->startSpeedMax = speed;
    ps->startSizeMin = 0.08f, ps->startSizeMax = 0.2f;
    ps->startColorA = spark;
    ps->startColorB = {1, 1, 0.85f, 1};
    ps->direction = {0, 0, 1};  // along the surface normal
    ps->spreadAngle = 70;
    ps->gravityModifier = 0.5f;
    ps->sizeAtEnd = 0.2f;
    ps->additive = true;
    ps->colorOverLifetime = {{0, Color::White()}, {1, {1, 1, 1, 0}}};
    auto burst = root.AddComponent<eng::ImpactBurst>();
    burst->burstCount = count;
    burst->flashSize = flashSize;
    burst->flashColor = flash;
    burst->flashFade = 0.15f;
    return root;
}

/// A muzzle flash: the glow the controller draws at the muzzle per shot.
struct FlashLook {
    float size;
    Color color;
    float time;
};

// Values that Projectile copies into the GlowSprite. Callers fill it with brace lists, so changing
// the field order would silently change what their numbers mean.
struct ProjectileLook {
    Color color;
    float size;
    int trail;
    float trailLength;
};

// Makes a shot template whose TurretShot holds the flight values and the impact, and whose
// GlowSprite holds the look. At constant speed the reach is velocity times lifeTime: 180 × 2 = 360
// units for the vulcan, 42 × 5 = 210 for the seeker.
SceneObject Projectile(eng::Engine& e, const std::string& name, int type, float velocity, float lifeTime,
                       SceneObject impact, const ProjectileLook& look) {
    SceneObject root = e.CreateTemplate(name);
    auto shot = root.AddComponent<game::TurretShot>();
    shot->fxType = type;
    shot->velocity = velocity;
    shot->lifeTime = lifeTime;
    shot->RaycastAdvance = 1.5f;
    shot->impactFX = impact;
    auto glow = root.AddComponent<eng::GlowSprite>();
    glow->color = look.color;
    glow->size = look.size;
    glow->trailSprites = look.trail;
    glow->trailLength = look.trailLength;
    glow->flicker = 0.25f;
    return root;
}

/// Beam parts: a core and a glow line, and sparks where it ends.
SceneObject Beam(eng::Engine& e, const std::string& name, int type, bool oneShot, float life, Color core,
                 Color glow, float coreWidth, float glowWidth, SceneObject impact) {
    SceneObject root = e.CreateTemplate(name);
    auto beam = root.AddComponent<game::TurretBeam>();
    beam->fxType = type;
    beam->oneShot = oneShot;
    beam->oneShotLife = life;
    beam->impactFX = impact;
    auto look = root.AddComponent<eng::BeamLine>();
    look->coreColor = core;
    look->glowColor = glow;
    look->coreWidth = coreWidth;
    look->glowWidth = glowWidth;
    // A one-shot beam fades over its whole life; a held beam has no fade time and gets the
    // stronger pulse instead.
    look->fadeTime = oneShot ? life : 0;
    look->pulse = oneShot ? 0.05f : 0.3f;
    for (const char* part : {"Core", "Glow"}) {
        SceneObject l = e.CreateTemplateChild(part, root);
        // Two points are enough because each line is one straight segment.
        l.AddComponent<eng::LineRenderer>()->SetPositionCount(2);
    }
    SceneObject sparks = e.CreateTemplateChild("Sparks", root);
    auto ps = sparks.AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = true;
    // With lives of at most 0.4 s, this keeps up to about 48 sparks alive on a one-shot beam and
    // 28 on a held one.
    ps->rateOverTime = oneShot ? 120 : 70;
    ps->startLifetimeMin = 0.15f, ps->startLifetimeMax = 0.4f;
    ps->startSpeedMin = 3, ps->startSpeedMax = 9;
    ps->startSizeMin = 0.06f, ps->startSizeMax = 0.16f;
    // Takes the glow's hue but not its alpha: the glow colours passed in have alphas of 0.5 to
    // 0.6, which would make the sparks start half transparent.
    ps->startColorA = {glow.r, glow.g, glow.b, 1};
    ps->startColorB = {1, 1, 0.8f, 1};
    ps->direction = {0, 0, 1};
    ps->spreadAngle = 65;
    ps->gravityModifier = 0.5f;
    ps->additive = true;
    ps->colorOverLifetime = {{0, Color::White()}, {1, {1, 1, 1, 0}}};
    return root;
}

// Unlike shots and beams, the arc is given no weapon type and no impact template; its look is one
// LightningArc and a set of line children.
SceneObject Lightning(eng::Engine& e, const std::string& name) {
    SceneObject root = e.CreateTemplate(name);
    root.AddComponent<game::TurretLightning>();
    auto arc = root.AddComponent<eng::LightningArc>();
    arc->color = {0.72f, 0.84f, 1, 1};
    // Makes five lines: index 0 is named Bolt, and 1 to 4 become Branch1 to Branch4.
    for (int i = 0; i < 5; ++i)
        e.CreateTemplateChild(i == 0 ? "Bolt" : "Branch" + std::to_string(i), root)
            .AddComponent<eng::LineRenderer>();
    return root;
}

// The jet is one looping particle system with no separate shot objects. Its particles collide and
// report their hits, so the collision settings affect how the weapon works as well as how it
// looks.
SceneObject Flame(eng::Engine& e, const std::string& name) {
    SceneObject root = e.CreateTemplate(name);
    auto ps = root.AddComponent<eng::ParticleSystem>();
    ps->looping = true;
    ps->playOnAwake = false;
    ps->duration = 1;
    // At 110 particles a second living at most 0.9 s, about 99 are alive at once, well under the
    // cap of 400. Raising rate or lifetime about fourfold would reach the cap and thin the jet.
    ps->rateOverTime = 110;
    ps->maxParticles = 400;
    ps->startLifetimeMin = 0.6f, ps->startLifetimeMax = 0.9f;
    // Speed and lifetime together set the length of the jet: 24 × 0.6 = 14.4 to 30 × 0.9 = 27
    // units, before drag and collisions shorten it.
    ps->startSpeedMin = 24, ps->startSpeedMax = 30;
    ps->startSizeMin = 0.6f, ps->startSizeMax = 1.1f;
    ps->startSpinMax = 180;
    // Blended rather than added, so the fire stays orange against a bright sky and ends in smoke.
    ps->startColorA = {1, 0.62f, 0.12f, 0.9f};
    ps->startColorB = {1, 0.38f, 0.05f, 0.85f};
    ps->direction = {0, 0, 1};
    ps->spreadAngle = 7;
    // A negative value makes the fire drift slightly upwards.
    ps->gravityModifier = -0.03f;
    ps->drag = 0.5f;
    // Particles grow about sevenfold from start to end, which widens the jet far beyond its narrow
    // 7 degree cone.
    ps->sizeAtStart = 0.45f, ps->sizeAtEnd = 3.2f;
    ps->additive = false;
    ps->colorOverLifetime = {{0, {1, 1, 0.75f, 0.95f}},
                             {0.3f, {1, 0.8f, 0.6f, 0.85f}},
                             {0.65f, {0.85f, 0.35f, 0.2f, 0.6f}},
                             {1, {0.25f, 0.22f, 0.22f, 0}}};
    ps->collision = true;
    // Needs `collision` above to be on, since without collisions there is nothing to report.
    ps->sendCollisionMessages = true;
    ps->bounce = 0.05f;
    ps->lifetimeLoss = 0.35f;
    ps->collisionRadius = 0.25f;
    root.AddComponent<game::FlameCollisionSender>();
    root.AddComponent<eng::DespawnWhenSpent>();
    return root;
}

}  // namespace

std::vector<eng::WeaponSpec> RegisterTurretWeapons(eng::Engine& e) {
    using namespace game;
    // Violet and cyan each colour a shot, its muzzle flash and its impact sparks, so changing one
    // here recolours the whole weapon.
    const Color orange{1, 0.62f, 0.2f, 1}, yellow{1, 0.9f, 0.45f, 1}, cyan{0.35f, 0.95f, 1, 1},
        violet{0.75f, 0.35f, 1, 1}, red{1, 0.2f, 0.15f, 1};
    // Kept small and short because the vulcan fires every 0.07 s: about 14 hits a second at 6
    // sparks each is already some 86 sparks a second.
    SceneObject sparks = Impact(e, "FX_ImpactSparks", orange, yellow, 6, 7, 1.0f, 0.35f);
    // Shared by the sologun's shots and the sniper's beam, so a change shows on both.
    SceneObject heavy = Impact(e, "FX_ImpactHeavy", orange, yellow, 22, 10, 2.4f);
    SceneObject blast = Impact(e, "FX_ImpactSeeker", {1, 0.45f, 0.1f, 1}, {1, 0.7f, 0.3f, 1}, 40, 13, 4.5f);
    SceneObject plasmaHit = Impact(e, "FX_ImpactPlasma", violet, {0.85f, 0.6f, 1, 1}, 26, 9, 3.0f);
    SceneObject pulseHit = Impact(e, "FX_ImpactPulse", cyan, {0.7f, 1, 1, 1}, 14, 8, 1.6f);
    SceneObject railHit = Impact(e, "FX_ImpactRail", {0.5f, 0.6f, 1, 1}, {0.8f, 0.85f, 1, 1}, 30, 12, 3.0f);

    // `none` has zero size and time; the weapons with a fire interval of 0 use it, as they have no
    // separate shots to flash for.
    const FlashLook gunFlash{1.1f, {1, 0.75f, 0.3f, 1}, 0.06f}, bigFlash{2.2f, {1, 0.7f, 0.25f, 1}, 0.1f},
        blueFlash{1.8f, {0.6f, 0.75f, 1, 1}, 0.12f}, violetFlash{1.6f, violet, 0.1f},
        cyanFlash{1.0f, cyan, 0.06f}, none{0, {}, 0};

    SceneObject vulcan = Projectile(e, "FX_ShotVulcan", kVulcan, 180, 2, sparks, {yellow, 0.32f, 5, 3.5f});
    SceneObject sologun = Projectile(e, "FX_ShotSologun", kSologun, 120, 3, heavy, {orange, 0.7f, 7, 5});
    SceneObject seeker =
        Projectile(e, "FX_ShotSeeker", kSeeker, 42, 5, blast, {{1, 0.5f, 0.15f, 1}, 0.6f, 10, 4});
    // Added here rather than in Projectile because only the seeker steers. It is also the slowest
    // shot, at 42.
    seeker.AddComponent<eng::Homing>()->turnSpeed = 240;
    {
        // The guided shot is a small rocket: a body and a nose, its flame the glow behind it.
        SceneObject body = e.CreateTemplateChild("Rocket", seeker);
        // The cylinder's length runs along Y, where the scale is 0.3; the turn of 90 degrees about
        // X lays it along Z, the axis the particle effects here also use as forward.
        body.SetLocalRotation(eng::Quaternion::Euler(90, 0, 0));
        body.SetLocalScale({0.16f, 0.3f, 0.16f});
        auto r = body.AddComponent<eng::MeshRenderer>();
        r->mesh = e.graphics().Primitive(eng::PrimitiveType::Cylinder);
        r->sharedMaterial = eng::MakeMaterial("SeekerBody", {0.85f, 0.86f, 0.88f, 1});
    }
    SceneObject plasma = Projectile(e, "FX_ShotPlasma", kPlasma, 55, 3, plasmaHit, {violet, 1.3f, 4, 2});
    // Set on the template after the fact, since Projectile has no parameter for it and the other
    // shots keep the default.
    plasma.GetComponent<TurretShot>()->DelayDespawn = true;
    SceneObject pulse = Projectile(e, "FX_ShotPulse", kPulse, 160, 2, pulseHit, {cyan, 0.4f, 9, 6});

    // The beam fades in 0.35 s and the railgun's in 0.55 s, both well inside their fire intervals
    // of 1.0 and 1.2 s, so one line is gone before the next appears.
    SceneObject sniper = Beam(e, "FX_BeamSniper", kSniper, true, 0.35f, {1, 1, 1, 1}, {0.55f, 0.8f, 1, 0.55f},
                              0.07f, 0.35f, heavy);
    SceneObject railgun = Beam(e, "FX_BeamRailgun", kRailgun, true, 0.55f, {0.9f, 0.95f, 1, 1},
                               {0.35f, 0.45f, 1, 0.6f}, 0.16f, 0.9f, railHit);
    // The held beams pass an empty impact; the Sparks child that Beam adds is their only hit
    // effect set up here.
    SceneObject beam = Beam(e, "FX_BeamBeam", kBeam, false, 0, {1, 0.85f, 0.85f, 1}, {1, 0.12f, 0.1f, 0.5f},
                            0.1f, 0.55f, {});
    SceneObject heat =
        Beam(e, "FX_BeamHeat", kHeat, false, 0, {1, 0.95f, 0.7f, 1}, {1, 0.45f, 0.05f, 0.5f}, 0.2f, 1.1f, {});
    SceneObject lightning = Lightning(e, "FX_ArcLightning");
    SceneObject flame = Flame(e, "FX_FlameJet");

    auto makeWeapon = [&](eng::WeaponKind kind, SceneObject shot, const FlashLook& flash, float interval,
                          float spread, int sound, float volume) {
        eng::WeaponSpec w;
        w.kind = kind;
        w.shot = shot;
        w.flashSize = flash.size;
        w.flashColor = flash.color;
        w.flashTime = flash.time;
        w.fireInterval = interval;
        w.spread = spread;
        // Continuous weapons and beams of either sort are attached. The sniper has an interval of
        // 1.0 but is a Beam, so it is; the flame is through its interval of 0; the vulcan, a
        // Projectile at 0.07, is not.
        w.attach = interval <= 0 || kind == eng::WeaponKind::Beam;
        w.sound = BuildWeaponSound(sound);
        w.volume = volume;
        return w;
    };
    using K = eng::WeaponKind;
    // Sized up front and filled by index, so the order of the lines below does not matter. A
    // weapon added to the count without a line here would keep a default spec with no shot.
    std::vector<eng::WeaponSpec> weapons(kTurretWeaponCount);
    weapons[kVulcan] = makeWeapon(K::Projectile, vulcan, gunFlash, 0.07f, 1.2f, kVulcan, 0.35f);
    weapons[kSologun] = makeWeapon(K::Projectile, sologun, bigFlash, 0.4f, 0.3f, kSologun, 0.7f);
    weapons[kSniper] = makeWeapon(K::Beam, sniper, blueFlash, 1.0f, 0, kSniper, 0.8f);
    weapons[kSeeker] = makeWeapon(K::Projectile, seeker, bigFlash, 0.55f, 4, kSeeker, 0.6f);
    weapons[kRailgun] = makeWeapon(K::Beam, railgun, blueFlash, 1.2f, 0, kRailgun, 0.8f);
    weapons[kPlasma] = makeWeapon(K::Projectile, plasma, violetFlash, 0.22f, 1.5f, kPlasma, 0.5f);
    weapons[kBeam] = makeWeapon(K::Beam, beam, none, 0, 0, kBeam, 0.4f);
    weapons[kHeat] = makeWeapon(K::Beam, heat, none, 0, 0, kHeat, 0.45f);
    weapons[kLightning] = makeWeapon(K::Lightning, lightning, none, 0, 0, kLightning, 0.45f);
    weapons[kFlame] = makeWeapon(K::Flame, flame, none, 0, 0, kFlame, 0.5f);
    weapons[kPulse] = makeWeapon(K::Projectile, pulse, cyanFlash, 0.16f, 0.5f, kPulse, 0.4f);
    return weapons;
}

}  // namespace content
