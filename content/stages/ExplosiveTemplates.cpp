// The explosion effects, burning effect, explosive balls and target pile of the explosion tools.

#include <string>

#include "content/audio/GameSounds.h"
#include "content/audio/SoundNames.h"
#include "content/core/CoreMaterials.h"
#include "content/stages/ExplosiveContent.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/ExplosionEffect.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/Physics.h"
#include "engine_api/Textures.h"
#include "engine_api/Widgets.h"
#include "game/core/CountedExplosive.h"
#include "game/destruction/BlastEffect.h"
#include "game/stages/EnergyExploder.h"
#include "game/stages/FloatingPanel.h"
#include "game/stages/GlowPulse.h"
#include "game/stages/PlasmaExploder.h"
#include "game/stages/TargetPile.h"
#include "game/stages/TimedDestructor.h"

namespace content {

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vector3;

// Chooses the tag, scorch tint and optional glow in RegisterEffect, and the exploder component in
// RegisterBall. Plain takes the fallback branch in each place.
enum class Kind { Plain, Energy, Plasma };

// One row describes a matched pair: the effect template and the ball that sets it off. Both
// register functions read the same row, so a change to size alters the look of the blast and the
// reach of the ball together.
struct EffectLook {
    const char* effect;
    const char* ball;
    Kind kind;
    /// Overall size of the visuals; also sets the push and the scorch.
    float size;
    // Handed to BlastEffect as it is; unlike size, it has no part in the ball's radius or force,
    // nor in the scorch.
    float detail;
    // Fire and smoke colour the explosion visuals; ballColor is used on the ball alone, for its
    // surface and, dimmed, for its emission.
    Color fire, smoke, ballColor;
    // The dust row is the one that turns both off, leaving smoke to carry the effect.
    bool fireball, sparks;
};

// Each row takes its two names from the same index of the two name arrays. The tools look
// templates up through those arrays, so a name without a row here would never be registered.
const EffectLook kLooks[] = {
    {templates::kExplosionEffects[0],
     templates::kExplosiveBalls[0],
     Kind::Plain,
     10,
     1,
     {1, 0.45f, 0.1f, 1},
     {0.3f, 0.29f, 0.27f, 0.85f},
     {0.9f, 0.22f, 0.16f, 1},
     true,
     true},
    {templates::kExplosionEffects[1],
     templates::kExplosiveBalls[1],
     Kind::Plain,
     9,
     1.2f,
     {0.85f, 0.6f, 0.35f, 1},
     {0.62f, 0.52f, 0.4f, 0.9f},
     {0.72f, 0.56f, 0.36f, 1},
     false,
     false},
    {templates::kExplosionEffects[2],
     templates::kExplosiveBalls[2],
     Kind::Energy,
     9,
     1,
     {0.35f, 0.75f, 1, 1},
     {0.2f, 0.22f, 0.45f, 0.8f},
     {0.3f, 0.75f, 1, 1},
     true,
     true},
    {templates::kExplosionEffects[3],
     templates::kExplosiveBalls[3],
     Kind::Plasma,
     9,
     1,
     {0.45f, 1, 0.3f, 1},
     {0.2f, 0.35f, 0.2f, 0.8f},
     {0.35f, 0.95f, 0.3f, 1},
     true,
     true},
    {templates::kExplosionEffects[4],
     templates::kExplosiveBalls[4],
     Kind::Plain,
     5,
     0.8f,
     {1, 0.55f, 0.15f, 1},
     {0.32f, 0.3f, 0.28f, 0.85f},
     {0.98f, 0.56f, 0.18f, 1},
     true,
     true},
    {templates::kExplosionEffects[5],
     templates::kExplosiveBalls[5],
     Kind::Plain,
     2.5f,
     0.5f,
     {1, 0.7f, 0.25f, 1},
     {0.35f, 0.33f, 0.3f, 0.8f},
     {0.99f, 0.84f, 0.22f, 1},
     true,
     true},
};

/// Seconds an effect object stays after it has played.
constexpr float kEffectLifetime = 7;
/// Real seconds the burning effect clings to a hit object.
constexpr float kBurnLifetime = 5;

// Builds one effect template: visuals, blast and sound on the root, a scorch child, and for Energy
// a glow child. It has to run before RegisterBall for the same look, because the ball stores the
// finished template.
void RegisterEffect(eng::Engine& e, const EffectLook& look, const eng::AudioClip& boom) {
    SceneObject root = e.CreateTemplate(look.effect);
    // Only the two special kinds get a tag of their own; a Plain effect keeps the tag a new
    // template starts with.
    if (look.kind == Kind::Energy) root.SetTag("Collapse");
    if (look.kind == Kind::Plasma) root.SetTag("DamageEffect");
    auto visuals = root.AddComponent<eng::ExplosionEffect>();
    visuals->fireColor = look.fire;
    visuals->smokeColor = look.smoke;
    visuals->fireball = look.fireball;
    visuals->sparks = look.sparks;
    auto blast = root.AddComponent<game::BlastEffect>();
    blast->size = look.size;
    blast->detail = look.detail;
    blast->destroyTime = kEffectLifetime;
    root.AddComponent<game::CountedExplosive>();
    auto audio = root.AddComponent<eng::AudioSource>();
    audio->clip = boom;
    // The sound starts with the spawned effect itself, so whoever spawns it has no separate play
    // call to make.
    audio->playOnAwake = true;
    audio->SetVolume(0.8f);

    // The scorch: turned onto the surfaces under the blast when it goes off.
    SceneObject scorch = e.CreateTemplateChild("Scorch", root);
    auto decal = scorch.AddComponent<eng::DecalProjector>();
    // The mark grows with the blast but keeps a base width: size 10 gives 1.2 + 5.5 = 6.7 across,
    // size 2.5 gives about 2.6. The third extent stays 2.6 for all sizes.
    float across = 1.2f + look.size * 0.55f;
    decal->size = {across, across, 2.6f};
    // Nearly black in each case, with a slight green cast for Plasma, blue for Energy and brown
    // for Plain.
    decal->color = look.kind == Kind::Plasma   ? Color{0.04f, 0.08f, 0.03f, 0.9f}
                   : look.kind == Kind::Energy ? Color{0.03f, 0.04f, 0.09f, 0.9f}
                                               : Color{0.05f, 0.04f, 0.03f, 0.88f};

    if (look.kind == Kind::Energy) {
        // The collapse glow: a bright ball that swells while the pieces are pulled back in.
        SceneObject glow = e.CreateTemplateChild("CollapseGlow", root);
        auto m = eng::MakeMaterial("CollapseGlow", {0.5f, 0.85f, 1, 0.8f});
        // Unlit keeps the ball equally bright from all sides, and transparent is needed for the
        // 0.8 alpha above to show.
        m->unlit = true;
        m->transparent = true;
        m->emission = {0.3f, 0.6f, 1, 1};
        auto r = glow.AddComponent<eng::MeshRenderer>();
        r->mesh = e.graphics().Primitive(eng::PrimitiveType::Sphere);
        r->sharedMaterial = m;
        // A ball that stands for light should not darken the ground around it, so neither the mesh
        // nor its point light deals in shadows.
        r->castShadows = false;
        auto light = glow.AddComponent<eng::Light>();
        light->type = eng::LightType::Point;
        light->color = {0.4f, 0.75f, 1, 1};
        light->range = 16;
        light->shadows = false;
        auto pulse = glow.AddComponent<game::GlowPulse>();
        // Grow, hold and fade add up to 2.5 seconds, well inside the 7 seconds the effect object
        // stays.
        pulse->growTime = 0.3f;
        pulse->holdTime = 1.7f;
        pulse->fadeTime = 0.5f;
        pulse->maxScale = 4.5f;
        pulse->maxIntensity = 4;
    }
}

// Registered once and shared: the plasma ball gets it as its DamagingEffect, and the ray maker
// looks up the same template by name.
void RegisterBurn(eng::Engine& e) {
    SceneObject root = e.CreateTemplate(templates::kPlasmaBurn);
    auto ps = root.AddComponent<eng::ParticleSystem>();
    ps->looping = true;
    ps->duration = 1;
    // At 28 a second and at most 0.9 seconds of life, about 25 particles are alive at once, so the
    // cap of 60 is not reached.
    ps->rateOverTime = 28;
    ps->startLifetimeMin = 0.5f, ps->startLifetimeMax = 0.9f;
    ps->startSpeedMin = 1.2f, ps->startSpeedMax = 2.4f;
    ps->startSizeMin = 0.5f, ps->startSizeMax = 0.95f;
    ps->startColorA = {0.5f, 1, 0.35f, 0.9f};
    ps->startColorB = {1, 0.9f, 0.3f, 0.8f};
    // Slightly negative gravity lets the flames drift upwards.
    ps->gravityModifier = -0.02f;
    ps->spreadAngle = 20;
    ps->shapeRadius = 0.45f;
    ps->sizeAtEnd = 0.2f;
    // The last key has zero alpha, so particles fade out instead of vanishing at full strength.
    ps->colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.6f, {1, 0.8f, 0.6f, 0.8f}}, {1, {1, 0.5f, 0.3f, 0}}};
    ps->additive = true;
    ps->maxParticles = 60;
    auto light = root.AddComponent<eng::Light>();
    light->type = eng::LightType::Point;
    light->color = {0.5f, 1, 0.4f, 1};
    light->intensity = 1.2f;
    light->range = 5;
    light->shadows = false;
    // The particle system loops and has no end of its own; this component is what limits the burn.
    root.AddComponent<game::TimedDestructor>()->Lifetime = kBurnLifetime;
}

/// The floating countdown of a ball's fuse: a marker object carrying a text label, drawn above the ball.
SceneObject AddCountdown(eng::Engine& e, SceneObject ball) {
    SceneObject canvas = e.CreateTemplateChild("Countdown", ball);
    canvas.AddComponent<game::FloatingPanel>();
    SceneObject label = e.CreateTemplateChild("CountdownText", canvas);
    label.AddComponent<eng::Text>()->text = "0.0";
    // Hidden from the start; the exploder receives it as its Canvas, together with
    // ShowTimerCanvas.
    canvas.SetActive(false);
    return canvas;
}

// Both effect and burn must already be registered. Every ball is given effect, but burn is used by
// the Plasma kind only.
void RegisterBall(eng::Engine& e, const EffectLook& look, eng::SceneObject effect, eng::SceneObject burn) {
    SceneObject root = e.CreateTemplate(look.ball);
    // The scale sits on the root, so the countdown attached below it shrinks by the same factor.
    root.SetLocalScale({0.8f, 0.8f, 0.8f});
    auto m = eng::MakeMaterial(look.ball, look.ballColor, eng::ProceduralTexture("Grain"));
    // A glow at 35% of the ball's own colour, so it stays recognisable in shade; a red of 0.9
    // becomes 0.315.
    m->emission = {look.ballColor.r * 0.35f, look.ballColor.g * 0.35f, look.ballColor.b * 0.35f, 1};
    m->smoothness = 0.7f;
    auto r = root.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(eng::PrimitiveType::Sphere);
    r->sharedMaterial = m;
    root.AddComponent<eng::SphereCollider>();
    root.AddComponent<game::CountedExplosive>();
    auto body = root.AddComponent<eng::Rigidbody>();
    body->SetMass(2);
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    // These balls are also thrown at speed, and continuous detection keeps a fast body from
    // passing through thin objects between two physics steps.
    body->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);

    // Held as the base type so that the settings shared by all kinds are written once below.
    // Exactly one exploder is added per ball.
    eng::Ref<game::Exploder> ex;
    if (look.kind == Kind::Energy) {
        auto energy = root.AddComponent<game::EnergyExploder>();
        energy->TimeToCollapse = 1;
        energy->CollapseDuration = 2;
        energy->CollapseForce = 160;
        ex = energy;
    } else if (look.kind == Kind::Plasma) {
        auto plasma = root.AddComponent<game::PlasmaExploder>();
        plasma->DamagingEffect = burn;
        plasma->Delayed = true;
        ex = plasma;
    } else {
        ex = root.AddComponent<game::Exploder>();
    }
    // Reach and push both follow the visual size: size 10 gives radius 8 and force 43, size 2.5
    // gives radius 3.5 and force 16.75.
    ex->ExplosionRadius = 2 + look.size * 0.6f;
    ex->ExplosionForce = 8 + look.size * 3.5f;
    ex->MinTimeBeforeExplode = 1.5f;
    ex->MaxTimeBeforeExplode = 3;
    ex->ExplosionEffect = effect;
    ex->ShowTimerCanvas = true;
    ex->Canvas = AddCountdown(e, root);
}

/// Four by four columns of five toy blocks, laid out as children; the pile frees them when it starts.
void RegisterTarget(eng::Engine& e) {
    SceneObject root = e.CreateTemplate(templates::kExplosiveTarget);
    root.SetPosition({0, 0, 10});
    root.AddComponent<game::TargetPile>();
    std::vector<eng::MaterialRef> colours = MakeRainbowMaterials();
    // Runs on through all 80 blocks instead of restarting per column, so the colours cycle across
    // the whole pile.
    int n = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z) {
                SceneObject b = e.CreateTemplateChild("TargetBlock", root);
                // Offsets run from -1.5 to 1.5 sideways, centring the pile on the root, and from
                // 0.5 to 4.5 upwards, so that the lowest unit cubes rest at the root's height.
                b.SetLocalPosition({static_cast<float>(x) - 1.5f, static_cast<float>(y) + 0.5f,
                                    static_cast<float>(z) - 1.5f});
                auto r = b.AddComponent<eng::MeshRenderer>();
                r->mesh = e.graphics().Primitive(eng::PrimitiveType::Cube);
                r->sharedMaterial = colours[static_cast<size_t>(n++) % colours.size()];
                b.AddComponent<eng::BoxCollider>();
                auto body = b.AddComponent<eng::Rigidbody>();
                body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
            }
}

}  // namespace

// Order matters: the burn comes first because the plasma ball refers to it, and each effect comes
// before the ball that spawns it. All six effects share one boom clip.
void RegisterExplosiveTemplates(eng::Engine& e) {
    GameSounds sounds;
    eng::AudioClip boom = sounds.Get(sounds::kExplosionNear1);
    RegisterBurn(e);
    SceneObject burn = e.FindTemplate(templates::kPlasmaBurn);
    for (const EffectLook& look : kLooks) {
        RegisterEffect(e, look, boom);
        RegisterBall(e, look, e.FindTemplate(look.effect), burn);
    }
    RegisterTarget(e);
}

}  // namespace content
