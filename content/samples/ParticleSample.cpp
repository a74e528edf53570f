// Particle systems: a fountain whose drops fall under gravity and bounce off the floor, a column of
// blended smoke that rises and fades, and additive sparks in looping bursts.

#include "content/samples/SampleStage.h"
#include "content/samples/Samples.h"
#include "engine_api/Engine.h"
#include "engine_api/ParticleSystem.h"

namespace content {

namespace {

// Attaches a looping system with a two-second cycle and hands it back, so callers set only what
// differs and can still override these values, as the sparks do with the duration.
eng::Ref<eng::ParticleSystem> Emitter(eng::Engine& e, const char* name, eng::Vector3 at) {
    eng::SceneObject o = e.CreateObject(name);
    o.SetPosition(at);
    auto ps = o.AddComponent<eng::ParticleSystem>();
    ps->looping = true;
    ps->duration = 2;
    return ps;
}

}  // namespace

void BuildParticleSample(eng::Engine& e) {
    BuildSampleStage(e, "Particles", "a bouncing fountain, rising smoke and bursts of sparks", {0, 5, -14},
                     {0, 2.5f, 0});

    auto fountain = Emitter(e, "Fountain", {-5, 0.2f, 0});
    // At 120 drops a second, each living 3 seconds, about 360 exist at once when the flow is
    // steady.
    fountain->rateOverTime = 120;
    fountain->startSpeedMin = 7, fountain->startSpeedMax = 9;
    fountain->spreadAngle = 12;
    fountain->gravityModifier = 1;
    fountain->startLifetimeMin = fountain->startLifetimeMax = 3;
    fountain->startSizeMin = 0.12f, fountain->startSizeMax = 0.2f;
    fountain->startColorA = {0.55f, 0.8f, 1, 1}, fountain->startColorB = {0.85f, 0.95f, 1, 1};
    fountain->collision = true;
    fountain->bounce = 0.4f;
    fountain->collisionRadius = 0.05f;

    auto smoke = Emitter(e, "Smoke", {0, 0.2f, 1});
    smoke->rateOverTime = 14;
    smoke->startSpeedMin = 0.8f, smoke->startSpeedMax = 1.4f;
    smoke->spreadAngle = 15;
    // A negative modifier turns gravity into a slight lift, so the smoke keeps rising instead of
    // falling back.
    smoke->gravityModifier = -0.05f;
    smoke->startLifetimeMin = 4, smoke->startLifetimeMax = 5;
    smoke->startSizeMin = 0.8f, smoke->startSizeMax = 1.2f;
    smoke->sizeAtStart = 0.6f, smoke->sizeAtEnd = 2.5f;
    smoke->startSpinMax = 40;
    smoke->startColorA = {0.35f, 0.34f, 0.33f, 0.8f}, smoke->startColorB = {0.55f, 0.54f, 0.52f, 0.8f};
    // Alpha climbs to full over the first 15 percent of a puff's life and sinks to 0 at its end,
    // so puffs neither pop in nor vanish abruptly. For a 4-second puff the fade-in takes 0.6
    // seconds.
    smoke->colorOverLifetime = {{0, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};

    auto sparks = Emitter(e, "Sparks", {5, 1.5f, 0});
    sparks->duration = 1;
    // The burst fires at time 0 of each 1-second cycle. Sparks live up to 1.2 seconds, so the last
    // of one burst can overlap the next.
    sparks->bursts = {{0, 120}};
    sparks->startSpeedMin = 3, sparks->startSpeedMax = 8;
    sparks->spreadAngle = 180;
    sparks->gravityModifier = 0.6f;
    sparks->drag = 0.8f;
    sparks->startLifetimeMin = 0.6f, sparks->startLifetimeMax = 1.2f;
    sparks->startSizeMin = 0.15f, sparks->startSizeMax = 0.3f;
    sparks->startColorA = {1, 0.85f, 0.3f, 1}, sparks->startColorB = {1, 0.45f, 0.1f, 1};
    sparks->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0.3f, 0.1f, 0}}};
    sparks->additive = true;
    sparks->collision = true;
    sparks->bounce = 0.3f;
}

}  // namespace content
