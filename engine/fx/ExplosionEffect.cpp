#include "engine_api/ExplosionEffect.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"

namespace eng {

namespace {

constexpr float kFlashTime = 0.25f;

int Count(float base, float detail) {
    return std::max(1, static_cast<int>(std::lround(base * std::max(detail, 0.0f))));
}

/// A child of `parent` carrying a one-shot particle system that removes its object when done.
ParticleSystem& MakePart(Engine& e, SceneObject parent, const char* name, Vector3 offset) {
    SceneObject o = e.CreateObject(name, parent);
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

void ExplosionEffect::RemapReferences(const CloneMap& map) {
    flashLight_ = map.Map(flashLight_);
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
    const float s = std::max(size, 0.01f) / 10.0f;
    Vector3 dir = direction.SqrMagnitude() > 0 ? direction.Normalized() : Vector3::Up();
    const float spread = direction.SqrMagnitude() > 0 ? 60.0f : 180.0f;
    const Vector3 lift{0, upwardsBias * 0.1f * s, 0};
    const Color hot{std::min(1.0f, fireColor.r * 1.2f + 0.2f), std::min(1.0f, fireColor.g * 1.2f + 0.2f),
                    std::min(1.0f, fireColor.b + 0.3f), 1};

    if (fireball) {
        ParticleSystem& p = MakePart(e, self, "Fireball", lift);
        p.bursts = {{0, Count(20, detail)}, {0.05f, Count(12, detail)}};
        p.startLifetimeMin = 0.45f, p.startLifetimeMax = 0.9f;
        p.startSpeedMin = 2.5f * s, p.startSpeedMax = 9 * s;
        p.startSizeMin = 3.2f * s, p.startSizeMax = 5.6f * s;
        p.startSpinMax = 90;
        p.shapeRadius = 0.6f * s;
        p.drag = 4;
        p.gravityModifier = -0.02f;
        p.direction = dir, p.spreadAngle = spread;
        p.sizeAtStart = 0.6f, p.sizeAtEnd = 1.8f;
        p.startColorA = hot, p.startColorB = fireColor;
        // Blended rather than added, so that a dense fireball keeps its orange body instead of
        // saturating to white; it darkens into soot as it cools. A small added core stays bright.
        p.colorOverLifetime = {
            {0, {1, 1, 1, 0.95f}}, {0.35f, {1, 0.62f, 0.4f, 0.9f}}, {1, {0.3f, 0.14f, 0.08f, 0}}};
        p.additive = false;
        ParticleSystem& core = MakePart(e, self, "FireCore", lift);
        core.bursts = {{0, Count(6, detail)}};
        core.startLifetimeMin = 0.2f, core.startLifetimeMax = 0.4f;
        core.startSpeedMin = 1 * s, core.startSpeedMax = 4 * s;
        core.startSizeMin = 2.0f * s, core.startSizeMax = 3.2f * s;
        core.shapeRadius = 0.3f * s;
        core.drag = 4;
        core.direction = dir, core.spreadAngle = spread;
        core.sizeAtStart = 0.7f, core.sizeAtEnd = 1.3f;
        core.startColorA = core.startColorB = {1, 0.8f, 0.45f, 0.8f};
        core.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0.45f, 0.15f, 0}}};
        core.additive = true;
    }
    if (smoke) {
        ParticleSystem& p = MakePart(e, self, "Smoke", lift);
        p.bursts = {{0.05f, Count(12, detail)}};
        p.startLifetimeMin = 1.8f, p.startLifetimeMax = 3.5f;
        p.startSpeedMin = 1 * s, p.startSpeedMax = 5 * s;
        p.startSizeMin = 3.2f * s, p.startSizeMax = 5.8f * s;
        p.startSpinMax = 30;
        p.shapeRadius = 0.8f * s;
        p.drag = 1.5f;
        p.gravityModifier = -0.03f;
        p.direction = Vector3::Up(), p.spreadAngle = 70;
        p.sizeAtStart = 0.7f, p.sizeAtEnd = 2.6f;
        p.startColorA = smokeColor;
        p.startColorB = {smokeColor.r * 0.6f, smokeColor.g * 0.6f, smokeColor.b * 0.6f, smokeColor.a};
        p.colorOverLifetime = {{0, {1, 1, 1, 0}}, {0.12f, {1, 1, 1, 1}}, {1, {1.3f, 1.3f, 1.3f, 0}}};
    }
    if (sparks) {
        ParticleSystem& p = MakePart(e, self, "Sparks", lift);
        p.bursts = {{0, Count(40, detail)}};
        p.startLifetimeMin = 0.5f, p.startLifetimeMax = 1.3f;
        p.startSpeedMin = 10 * s, p.startSpeedMax = 30 * s;
        p.startSizeMin = 0.12f * s + 0.05f, p.startSizeMax = 0.3f * s + 0.05f;
        p.gravityModifier = 0.25f;
        p.drag = 0.6f;
        p.direction = dir, p.spreadAngle = spread;
        p.sizeAtEnd = 0.3f;
        p.startColorA = {1, 0.95f, 0.7f, 1}, p.startColorB = {1, 0.7f, 0.25f, 1};
        p.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0.4f, 0.1f, 0}}};
        p.additive = true;
        p.collision = true;
        p.bounce = 0.35f;
        p.lifetimeLoss = 0.25f;
        p.collisionRadius = 0.05f;
    }
    if (debris) {
        ParticleSystem& p = MakePart(e, self, "Debris", lift);
        p.bursts = {{0, Count(14, detail)}};
        p.startLifetimeMin = 1.2f, p.startLifetimeMax = 2.2f;
        p.startSpeedMin = 6 * s, p.startSpeedMax = 18 * s;
        p.startSizeMin = 0.2f * s + 0.05f, p.startSizeMax = 0.45f * s + 0.05f;
        p.startSpinMax = 400;
        p.gravityModifier = 0.35f;
        p.direction = Vector3::Up(), p.spreadAngle = direction.SqrMagnitude() > 0 ? spread : 80;
        p.startColorA = {0.18f, 0.15f, 0.12f, 1}, p.startColorB = {0.32f, 0.27f, 0.2f, 1};
        p.colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
        p.collision = true;
        p.bounce = 0.25f;
        p.lifetimeLoss = 0.1f;
        p.collisionRadius = 0.1f;
    }
    if (flash) {
        ParticleSystem& p = MakePart(e, self, "Flash", lift);
        p.bursts = {{0, 1}};
        p.startLifetimeMin = p.startLifetimeMax = 0.18f;
        p.startSpeedMin = p.startSpeedMax = 0;
        p.startSizeMin = p.startSizeMax = 6 * s;
        p.sizeAtStart = 0.8f, p.sizeAtEnd = 1.4f;
        p.startColorA = p.startColorB = {1, 0.85f, 0.6f, 0.7f};
        p.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0.6f, 0.3f, 0}}};
        p.additive = true;
        flashLight_ = e.CreateObject("FlashLight", self);
        flashLight_.SetPosition(self.position() + Vector3{0, 1.0f * s, 0} + lift);
        Ref<Light> light = flashLight_.AddComponent<Light>();
        light->type = LightType::Point;
        light->color = {1, 0.75f, 0.45f, 1};
        light->range = 25 * s;
        light->shadows = false;
        flashPeak_ = 4;
        light->intensity = flashPeak_;
        flashAge_ = 0;
    }
}

void ExplosionEffect::Update() {
    if (!flashLight_) return;
    flashAge_ += engine().time().deltaTime();
    auto light = flashLight_.GetComponent<Light>();
    float k = 1 - flashAge_ / kFlashTime;
    if (k <= 0 || !light) {
        engine().Destroy(flashLight_);
        flashLight_ = {};
        return;
    }
    light->intensity = flashPeak_ * k * k;
}

}  // namespace eng
