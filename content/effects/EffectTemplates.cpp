/*
 * Fills the template store with the firework, kaleidoscope, grid and decoration prefabs, each put
 * together from a particle system or a primitive mesh plus small game behaviours. Nothing is
 * placed in a scene here; other code finds or instantiates the results through the names in
 * effect_templates. The firework pieces are chained: the shell and the ball both carry a Bullet
 * that holds the burst template as what it spawns, and the shooter holds the ball. All tuning is
 * done by setting component fields at registration.
 */
#include "content/effects/EffectTemplates.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/Physics.h"
#include "engine_api/Textures.h"
#include "game/effects/AutoMove.h"
#include "game/effects/AutoWaveMove.h"
#include "game/effects/Bullet.h"
#include "game/effects/FireWorkController.h"
#include "game/effects/Kaleidoscope.h"
#include "game/effects/LightFade.h"
#include "game/effects/ObjectRotater.h"
#include "game/effects/ParticleController.h"
#include "game/effects/SelfDestroy.h"
#include "game/effects/Shooting.h"

namespace content {

namespace {

using eng::SceneObject;
namespace names = effect_templates;

/// Burst: a sphere of stars in two colours that slow in the air, sag and fade.
void RegisterBurst(eng::Engine& e) {
    SceneObject root = e.CreateTemplate(names::kFireworkBurst);
    auto ps = root.AddComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.1f;
    // All 160 stars leave at time 0, which stays under the cap of 200 particles set below; raising
    // the count past that cap needs both numbers changed.
    ps->bursts = {{0, 160}};
    ps->startLifetimeMin = 1.6f, ps->startLifetimeMax = 2.4f;
    ps->startSpeedMin = 13, ps->startSpeedMax = 17;
    ps->startSizeMin = 0.45f, ps->startSizeMax = 0.8f;
    ps->startColorA = {1, 0.35f, 0.3f, 1};
    ps->startColorB = {1, 0.85f, 0.3f, 1};
    ps->spreadAngle = 180;
    ps->gravityModifier = 0.04f;
    ps->drag = 1.4f;
    ps->sizeAtEnd = 0.3f;
    // The keys run over each star's own life, from 0 to 1. A star that lives 2 s stays nearly
    // opaque until 1.4 s, then turns orange and fades out in the last 0.6 s.
    ps->colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1, {1, 0.6f, 0.4f, 0}}};
    ps->additive = true;
    ps->softEdges = false;  // in the sky: no geometry to fade into, so no depth copy for them
    ps->maxParticles = 200;
    auto light = root.AddComponent<eng::Light>();
    light->type = eng::LightType::Point;
    light->color = {1, 0.7f, 0.4f, 1};
    light->intensity = 2;
    light->range = 25;
    light->shadows = false;
    // The flash lights the ground and the smoke for a moment, not for as long as the stars fly.
    root.AddComponent<game::LightFade>()->fadeSec = 0.8f;
    // Must outlast the longest star: they all start at time 0 and live at most 2.4 s, so 3 s lets
    // the last one fade before the object goes.
    root.AddComponent<game::SelfDestroy>()->deathSec = 3;
}

/// Shell: a bright spark with a trail that climbs, slows and bursts after 1.3 s.
void RegisterShell(eng::Engine& e) {
    SceneObject root = e.CreateTemplate(names::kFireworkShell);
    auto trail = root.AddComponent<eng::ParticleSystem>();
    trail->looping = true;
    trail->duration = 1;
    // At 70 sparks a second living at most 0.6 s, about 42 are alive at once, well within the cap
    // of 80.
    trail->rateOverTime = 70;
    trail->startLifetimeMin = 0.3f, trail->startLifetimeMax = 0.6f;
    trail->startSpeedMin = 0.5f, trail->startSpeedMax = 1.5f;
    trail->startSizeMin = 0.25f, trail->startSizeMax = 0.4f;
    trail->startColorA = {1, 0.9f, 0.6f, 1};
    trail->startColorB = {1, 0.6f, 0.3f, 1};
    // Sparks leave downward, against the climb, so they form a tail behind the shell.
    trail->direction = {0, -1, 0};
    trail->spreadAngle = 20;
    trail->sizeAtEnd = 0.1f;
    trail->additive = true;
    trail->softEdges = false;
    trail->maxParticles = 80;
    auto move = root.AddComponent<game::AutoMove>();
    move->moveSpeed = {0, 32, 0};
    move->lessSpeed = 0.7f;
    auto bullet = root.AddComponent<game::Bullet>();
    // The handle is fetched now, not when the shell bursts, so the burst template has to be in the
    // store already.
    bullet->spawnTemplate = e.FindTemplate(names::kFireworkBurst);
    bullet->bombTime = 1.3f;
    root.AddComponent<game::FireWorkController>();
}

/// A demo launcher: Space fires a ball with a burst fuse from the launcher toward the sky.
void RegisterShooter(eng::Engine& e) {
    // The ball is a template of its own because the shooter below needs something to copy for each
    // shot.
    SceneObject ball = e.CreateTemplate("FireworkBall");
    auto mesh = ball.AddComponent<eng::MeshRenderer>();
    mesh->mesh = e.graphics().Primitive(eng::PrimitiveType::Sphere);
    mesh->sharedMaterial = eng::MakeMaterial("FireworkBall", {1, 0.8f, 0.3f, 1});
    ball.SetLocalScale({0.4f, 0.4f, 0.4f});
    // Collider and rigidbody hand the ball's flight to physics, whereas the shell is moved by
    // AutoMove and has neither.
    ball.AddComponent<eng::SphereCollider>();
    ball.AddComponent<eng::Rigidbody>();
    auto fuse = ball.AddComponent<game::Bullet>();
    fuse->spawnTemplate = e.FindTemplate(names::kFireworkBurst);
    fuse->bombTime = 1.2f;

    SceneObject root = e.CreateTemplate(names::kFireworkShooter);
    auto shooting = root.AddComponent<game::Shooting>();
    shooting->spawnTemplate = ball;
    shooting->shootSpeed = 1500;
}

/// Kaleidoscope: 16 copies of a slowly orbiting reference point, mirrored, shifting colour.
void RegisterKaleidoscope(eng::Engine& e) {
    SceneObject root = e.CreateTemplate(names::kKaleidoscope);
    auto ps = root.AddComponent<eng::ParticleSystem>();
    ps->looping = true;
    ps->duration = 8;
    ps->playOnAwake = true;
    // Zero speed and a 1000 s lifetime keep the particles from drifting or expiring by themselves,
    // which leaves their placement to the Kaleidoscope component.
    ps->startLifetimeMin = ps->startLifetimeMax = 1000;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->additive = true;
    ps->maxParticles = 64;
    // The reference point is a child of the root, so its offset and its wave motion stay relative
    // to wherever the kaleidoscope is placed.
    SceneObject base = e.CreateTemplateChild("KaleidoscopeBase", root);
    base.SetLocalPosition({4, 1, 0});
    base.SetLocalScale({0.8f, 0.8f, 0.8f});
    auto wave = base.AddComponent<game::AutoWaveMove>();
    wave->moveSpeed = {-3, 3, 0};
    wave->waveTime = 4;
    auto k = root.AddComponent<game::Kaleidoscope>();
    k->baseObject = base;
    // The first and last keys hold the same colour, so a cycle that wraps from 1 back to 0 shows
    // no jump.
    k->color = {{0, {1, 0.3f, 0.5f, 1}},
                {0.33f, {0.4f, 0.6f, 1, 1}},
                {0.66f, {0.4f, 1, 0.6f, 1}},
                {1, {1, 0.3f, 0.5f, 1}}};
    root.AddComponent<game::ObjectRotater>()->rotateSpeed = 0;
    root.AddComponent<game::FireWorkController>();
}

/// Particle grid: 8 by 5 glowing tiles standing in a wall.
void RegisterParticleGrid(eng::Engine& e) {
    SceneObject root = e.CreateTemplate(names::kParticleGrid);
    auto ps = root.AddComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->playOnAwake = false;
    ps->startLifetimeMin = ps->startLifetimeMax = 12;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startColorA = {0.5f, 0.8f, 1, 1};
    ps->startColorB = {1, 0.5f, 0.9f, 1};
    // With the fixed 12 s lifetime, tiles fade in over the first 1.2 s and fade out from 10.8 s
    // on.
    ps->colorOverLifetime = {
        {0, {1, 1, 1, 0}}, {0.1f, {1, 1, 1, 1}}, {0.9f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    ps->additive = true;
    ps->maxParticles = 100;
    auto grid = root.AddComponent<game::ParticleController>();
    // 8 by 5 makes 40 tiles; a larger grid has to stay within the 100 particles allowed above.
    grid->width = 8;
    grid->height = 5;
    root.AddComponent<game::FireWorkController>();
}

// Makes the still body of a decoration and returns its root, so the caller can add the motion. The
// name serves for both template and material, and no collider or rigidbody is added.
SceneObject Decoration(eng::Engine& e, const char* name, eng::PrimitiveType shape, eng::Color color) {
    SceneObject root = e.CreateTemplate(name);
    auto mesh = root.AddComponent<eng::MeshRenderer>();
    mesh->mesh = e.graphics().Primitive(shape);
    mesh->sharedMaterial = eng::MakeMaterial(name, color, eng::ProceduralTexture("ToyBlock"));
    return root;
}

// Gives each decoration a different kind of motion. The drifting one moves away from where it was
// spawned, so it alone also gets a SelfDestroy.
void RegisterDecorations(eng::Engine& e) {
    SceneObject drift = Decoration(e, names::kDecorDrift, eng::PrimitiveType::Sphere, {0.6f, 0.8f, 1, 1});
    auto move = drift.AddComponent<game::AutoMove>();
    move->moveSpeed = {0, 2, 1.5f};
    move->rotSpeed = {0, 45, 0};
    move->lessSpeed = 0.1f;
    drift.AddComponent<game::SelfDestroy>()->deathSec = 30;
    SceneObject swing = Decoration(e, names::kDecorSwing, eng::PrimitiveType::Cube, {1, 0.8f, 0.4f, 1});
    auto wave = swing.AddComponent<game::AutoWaveMove>();
    wave->moveSpeed = {3, 0, 0};
    wave->waveTime = 2;
    SceneObject spin = Decoration(e, names::kDecorSpin, eng::PrimitiveType::Cylinder, {1, 0.5f, 0.6f, 1});
    spin.AddComponent<game::ObjectRotater>()->rotateSpeed = 90;
}

}  // namespace

// The burst goes first because the shell and the shooter look it up while they register. The other
// three look up no template, so their order is free.
void RegisterEffectTemplates(eng::Engine& e) {
    RegisterBurst(e);
    RegisterShell(e);
    RegisterShooter(e);
    RegisterKaleidoscope(e);
    RegisterParticleGrid(e);
    RegisterDecorations(e);
}

}  // namespace content
