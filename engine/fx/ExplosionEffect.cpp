/*
 * Builds an explosion out of short-lived child objects: one-shot particle systems for flame,
 * smoke, sparks, debris and flash, plus a point light and an expanding line ring. Play() derives
 * one scale and one detail factor, then configures each enabled part from them. The particle
 * children run and remove themselves, while the light and ring are held by handle, with ages that
 * Play() resets and Update() advances until it destroys them. Calling Play() again therefore adds
 * fresh particle children but replaces the light and ring.
 */
#include "engine_api/ExplosionEffect.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"

namespace eng {

namespace {

constexpr float kFlashTime = 0.45f;
constexpr float kRingTime = 0.4f;
constexpr int kRingPoints = 40;

// Rounds the scaled count with a floor of one, so low detail thins a burst but never empties it.
// Count(30, 0.5f) gives 15, while Count(8, 0.05f) rounds 0.4 to 0 and returns 1.
int Count(float base, float detail) {
    return std::max(1, static_cast<int>(std::lround(base * std::max(detail, 0.0f))));
}

/// A child of `parent` carrying a one-shot particle system that removes its object when done.
ParticleSystem& MakePart(Engine& e, SceneObject parent, const char* name, Vector3 offset) {
    SceneObject o = e.CreateObject(name, parent);
    // The offset is not turned by the parent's rotation, so the parts rise along world up even
    // when the parent is tilted.
    o.SetPosition(parent.position() + offset);
    Ref<ParticleSystem> ps = o.AddComponent<ParticleSystem>();
    ps->duration = 0.1f;
    ps->looping = false;
    ps->destroyOnFinish = true;
    ps->spreadAngle = 180;
    return *ps.get();
}

}  // namespace

void ExplosionEffect::Start() {
    if (playOnStart) Play();
}

// A clone made in mid-blast needs its own light and ring here. With the source's handles, its
// Update() would dim and destroy objects that belong to the source.
void ExplosionEffect::RemapReferences(const CloneMap& map) {
    flashLight_ = map.Map(flashLight_);
    ring_ = map.Map(ring_);
}

float ExplosionEffect::flashIntensity() const {
    if (!flashLight_) return 0;
    auto light = flashLight_.GetComponent<Light>();
    return light ? light->intensity : 0;
}

void ExplosionEffect::Play() {
    ++playCount_;
    Engine& e = engine();
    SceneObject self = gameObject();
    // s = 1 is a full-sized blast: a fireball about 8 units in radius, the reach of a 8-unit blast.
    const float s = std::max(size, 0.01f) / 10.0f;
    // The effect's own detail times the quality preset's. With detail 1 and effectDetail 0.5, the
    // fireball bursts shrink from 30 and 14 to 15 and 7.
    const float d = std::max(detail, 0.0f) *
                    std::max(e.graphics().preset(e.graphics().qualityLevel()).effectDetail, 0.0f);
    // A zero direction means an undirected blast: the axis falls back to up and a spread of 180
    // degrees covers the whole sphere.
    Vector3 dir = direction.SqrMagnitude() > 0 ? direction.Normalized() : Vector3::Up();
    const float spread = direction.SqrMagnitude() > 0 ? 60.0f : 180.0f;
    const Vector3 lift{0, upwardsBias * 0.1f * s, 0};
    // A brighter fireColor, capped at 1 per channel: (1, 0.5, 0.1) becomes (1, 0.8, 0.4). Each
    // flame starts at a random blend of the two.
    const Color hot{std::min(1.0f, fireColor.r * 1.2f + 0.2f), std::min(1.0f, fireColor.g * 1.2f + 0.2f),
                    std::min(1.0f, fireColor.b + 0.3f), 1};

    if (fireball) {
        // A ball of flame that fills the blast's reach in a tenth of a second and burns out in
        // 0.3-0.5 s; blended rather than added, so that a dense fireball keeps its orange body
        // instead of saturating to white, darkening into soot as it cools.
        ParticleSystem& p = MakePart(e, self, "Fireball", lift + Vector3{0, 1.0f * s, 0});
        p.bursts = {{0, Count(30, d)}, {0.04f, Count(14, d)}};
        p.startLifetimeMin = 0.3f, p.startLifetimeMax = 0.5f;
        p.startSpeedMin = 10 * s, p.startSpeedMax = 30 * s;
        p.startSizeMin = 2.8f * s, p.startSizeMax = 4.6f * s;
        p.startSpinMax = 90;
        p.shapeRadius = 0.8f * s;
        // Drag limits travel to roughly speed / drag, so at s = 1 the fastest flames coast about
        // 30 / 5 = 6 units. Changing speed or drag alone changes the fireball's radius.
        p.drag = 5;
        p.gravityModifier = -0.05f;
        p.direction = dir, p.spreadAngle = spread;
        p.sizeAtStart = 0.5f, p.sizeAtEnd = 1.7f;
        p.startColorA = hot, p.startColorB = fireColor;
        p.colorOverLifetime = {
            {0, {1, 1, 1, 0.95f}}, {0.45f, {1, 0.62f, 0.4f, 0.9f}}, {1, {0.3f, 0.14f, 0.08f, 0}}};
        p.additive = false;
        ParticleSystem& core = MakePart(e, self, "FireCore", lift + Vector3{0, 0.8f * s, 0});
        core.bursts = {{0, Count(8, d)}};
        core.startLifetimeMin = 0.15f, core.startLifetimeMax = 0.3f;
        core.startSpeedMin = 4 * s, core.startSpeedMax = 14 * s;
        core.startSizeMin = 2.5f * s, core.startSizeMax = 4.0f * s;
        core.shapeRadius = 0.4f * s;
        core.drag = 6;
        core.direction = dir, core.spreadAngle = spread;
        core.sizeAtStart = 0.6f, core.sizeAtEnd = 1.4f;
        core.startColorA = core.startColorB = {1, 0.8f, 0.45f, 0.8f};
        core.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0.45f, 0.15f, 0}}};
        core.additive = true;
    }
    if (smoke) {
        // Smoke rolls out of the fireball and keeps rising and spreading for two to four seconds.
        ParticleSystem& p = MakePart(e, self, "Smoke", lift + Vector3{0, 1.0f * s, 0});
        p.bursts = {{0.08f, Count(14, d)}, {0.2f, Count(8, d)}};
        p.startLifetimeMin = 2.0f, p.startLifetimeMax = 4.0f;
        p.startSpeedMin = 3 * s, p.startSpeedMax = 11 * s;
        p.startSizeMin = 3.0f * s, p.startSizeMax = 5.0f * s;
        p.startSpinMax = 30;
        p.shapeRadius = 2.0f * s;
        p.drag = 1.3f;
        p.gravityModifier = -0.14f;
        p.direction = Vector3::Up(), p.spreadAngle = 75;
        p.sizeAtStart = 0.8f, p.sizeAtEnd = 3.0f;
        p.startColorA = smokeColor;
        p.startColorB = {smokeColor.r * 0.6f, smokeColor.g * 0.6f, smokeColor.b * 0.6f, smokeColor.a};
        // These keys multiply the start colour. Alpha starts at 0 so that puffs fade in, and
        // factors above 1 lighten the smoke as it thins.
        p.colorOverLifetime = {{0, {1, 1, 1, 0}},
                               {0.1f, {1, 1, 1, 0.9f}},
                               {0.6f, {1.15f, 1.15f, 1.15f, 0.55f}},
                               {1, {1.3f, 1.3f, 1.3f, 0}}};
    }
    if (sparks) {
        ParticleSystem& p = MakePart(e, self, "Sparks", lift + Vector3{0, 0.5f * s, 0});
        p.bursts = {{0, Count(70, d)}, {0.05f, Count(30, d)}};
        p.startLifetimeMin = 0.5f, p.startLifetimeMax = 1.4f;
        p.startSpeedMin = 12 * s, p.startSpeedMax = 36 * s;
        // The constant 0.05 does not scale, which keeps sparks from small blasts visible: at s =
        // 0.1 the minimum is 0.062 instead of 0.012.
        p.startSizeMin = 0.12f * s + 0.05f, p.startSizeMax = 0.3f * s + 0.05f;
        p.gravityModifier = 0.35f;
        p.drag = 0.8f;
        p.direction = dir, p.spreadAngle = spread;
        p.sizeAtEnd = 0.3f;
        p.startColorA = {1, 0.95f, 0.7f, 1}, p.startColorB = {1, 0.7f, 0.25f, 1};
        p.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0.4f, 0.1f, 0}}};
        p.additive = true;
        p.collision = true;
        p.bounce = 0.35f;
        // Each bounce ages a spark by a quarter of its lifetime, so it cannot survive a fourth
        // one.
        p.lifetimeLoss = 0.25f;
        p.collisionRadius = 0.05f;
    }
    if (debris) {
        ParticleSystem& p = MakePart(e, self, "Debris", lift + Vector3{0, 0.3f * s, 0});
        p.bursts = {{0, Count(34, d)}};
        p.startLifetimeMin = 1.2f, p.startLifetimeMax = 2.4f;
        p.startSpeedMin = 6 * s, p.startSpeedMax = 22 * s;
        p.startSizeMin = 0.2f * s + 0.05f, p.startSizeMax = 0.5f * s + 0.05f;
        p.startSpinMax = 400;
        p.gravityModifier = 0.45f;
        // Debris goes upward whatever the direction is; setting one only narrows the cone from 80
        // to 60 degrees.
        p.direction = Vector3::Up(), p.spreadAngle = direction.SqrMagnitude() > 0 ? spread : 80;
        p.startColorA = {0.18f, 0.15f, 0.12f, 1}, p.startColorB = {0.32f, 0.27f, 0.2f, 1};
        p.colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
        p.collision = true;
        p.bounce = 0.25f;
        p.lifetimeLoss = 0.1f;
        p.collisionRadius = 0.1f;
    }
    if (flash) {
        ParticleSystem& p = MakePart(e, self, "Flash", lift + Vector3{0, 0.8f * s, 0});
        p.bursts = {{0, 1}};
        p.startLifetimeMin = p.startLifetimeMax = 0.2f;
        p.startSpeedMin = p.startSpeedMax = 0;
        p.startSizeMin = p.startSizeMax = 14 * s;
        p.sizeAtStart = 0.8f, p.sizeAtEnd = 1.4f;
        p.startColorA = p.startColorB = {1, 0.85f, 0.6f, 0.7f};
        p.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0.6f, 0.3f, 0}}};
        p.additive = true;
        // There is one handle for the light, so a light left from an earlier Play() must go first,
        // or nothing would fade or destroy it.
        if (flashLight_) e.Destroy(flashLight_);
        flashLight_ = e.CreateObject("FlashLight", self);
        flashLight_.SetPosition(self.position() + Vector3{0, 1.5f * s, 0} + lift);
        Ref<Light> light = flashLight_.AddComponent<Light>();
        light->type = LightType::Point;
        light->color = {1, 0.7f, 0.4f, 1};
        light->range = 30 * s;
        light->shadows = false;
        // The peak is stored because Update() computes each intensity from it, not from the
        // already dimmed value.
        flashPeak_ = 4;
        light->intensity = flashPeak_;
        flashAge_ = 0;
    }
    if (shockRing) {
        // A pale ring racing out over the ground to the blast's reach.
        if (ring_) e.Destroy(ring_);
        ring_ = e.CreateObject("ShockRing", self);
        ring_.SetPosition(self.position());
        ring_.AddComponent<LineRenderer>();
        ringAge_ = 0;
        ringReach_ = 8 * s;
        // Gives the new line its points, width and colour at once, without waiting for the next
        // Update(). It needs ringAge_ and ringReach_ set first.
        UpdateRing();
    }
}

void ExplosionEffect::UpdateRing() {
    auto line = ring_.GetComponent<LineRenderer>();
    if (!line) return;
    float k = std::clamp(ringAge_ / kRingTime, 0.0f, 1.0f);
    // Ease-out: the ring starts fast and slows as it nears its reach. With a reach of 8 the radius
    // starts at 1.2, and halfway through (k = 0.5, ease = 0.75) it is already 6.3.
    float ease = 1 - (1 - k) * (1 - k);
    float r = ringReach_ * (0.15f + 0.85f * ease);
    Vector3 c = ring_.position() + Vector3{0, 0.08f, 0};
    // One point more than the segments: the last lands on the first and closes the circle.
    line->SetPositionCount(kRingPoints + 1);
    for (int i = 0; i <= kRingPoints; ++i) {
        float a = static_cast<float>(i) / kRingPoints * 2 * kPi;
        line->SetPosition(i, c + Vector3{std::cos(a) * r, 0, std::sin(a) * r});
    }
    line->width = ringReach_ * (0.12f * (1 - k) + 0.03f);
    // A dusty pale ring by day; under the night sky it is only faintly lit.
    const float strength = engine().graphics().sky() == SkyKind::Night ? 0.22f : 0.55f;
    line->color = {1, 0.93f, 0.8f, strength * (1 - k)};
}

void ExplosionEffect::Update() {
    float dt = engine().time().deltaTime();
    // The ring is handled before the light because the light's part returns early when there is
    // none.
    if (ring_) {
        ringAge_ += dt;
        if (ringAge_ >= kRingTime) {
            engine().Destroy(ring_);
            ring_ = {};
        } else {
            UpdateRing();
        }
    }
    if (!flashLight_) return;
    flashAge_ += dt;
    auto light = flashLight_.GetComponent<Light>();
    float k = 1 - flashAge_ / kFlashTime;
    // The light also goes if its component has been removed. Clearing the handle stops later
    // frames from touching the destroyed object.
    if (k <= 0 || !light) {
        engine().Destroy(flashLight_);
        flashLight_ = {};
        return;
    }
    // Squaring makes the light drop quickly and then linger: halfway through the fade it is at a
    // quarter of its peak, 1 out of 4.
    light->intensity = flashPeak_ * k * k;
}

}  // namespace eng
