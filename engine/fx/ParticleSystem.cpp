/*
 * Simulates and draws particles that live in world space, so those already emitted do not follow
 * the object. Update() runs Simulate(), which emits what is due, ages and moves the particles,
 * drops the dead ones and then reports collisions. LateUpdate() turns the survivors into
 * billboards. The hit records of a step stay readable through GetCollisionEvents() until the next
 * Simulate() clears them.
 */
#include "engine_api/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"

namespace eng {

namespace {

/// A unit vector within `spreadDegrees` of `axis`, uniform over that cap of the sphere.
Vector3 DirectionInCone(Random& rng, Vector3 axis, float spreadDegrees) {
    Vector3 a = axis.Normalized();
    if (a.SqrMagnitude() == 0) a = Vector3::Up();
    float spread = std::clamp(spreadDegrees, 0.0f, 180.0f) * kDeg2Rad;
    // Equal steps in cosine cover equal areas of a sphere, so picking the cosine evenly avoids
    // crowding at the axis. A spread of 60 degrees gives cosines from 0.5 to 1.
    float cosTheta = 1 - rng.value() * (1 - std::cos(spread));
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = rng.value() * 2 * kPi;
    // Crossing up with a nearly vertical axis would give almost no vector to normalize, so right
    // is used there.
    Vector3 helper = std::fabs(a.y) < 0.99f ? Vector3::Up() : Vector3::Right();
    Vector3 u = Vector3::Cross(helper, a).Normalized();
    Vector3 v = Vector3::Cross(a, u);
    return a * cosTheta + u * (sinTheta * std::cos(phi)) + v * (sinTheta * std::sin(phi));
}

bool IsInHierarchyOf(SceneObject hit, SceneObject own) {
    // Tests against the root, so parents and siblings of the emitter count as its own too.
    return hit && own && hit.IsChildOf(own.root());
}

}  // namespace

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Simulate() walks the bursts with one index and stops at the first that is not due, so they
    // must be in time order. Particles still alive are kept on a restart.
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    if (static_cast<int>(particles.size()) > maxParticles)
        particles.resize(static_cast<size_t>(std::max(maxParticles, 0)));
    particles_ = std::move(particles);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::EmitParticle(Vector3 position, Vector3 velocity) {
    size_t before = particles_.size();
    SpawnOne();
    // At maxParticles SpawnOne() adds nothing, and back() would then be an older particle that
    // must not be overwritten.
    if (particles_.size() == before) return;
    particles_.back().position = position;
    particles_.back().velocity = velocity;
}

void ParticleSystem::SpawnOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Random& rng = engine().random();
    SceneObject self = gameObject();
    Particle p;
    p.position = self.TransformPoint(shapeOffset) +
                 (shapeRadius > 0 ? rng.insideUnitSphere() * shapeRadius : Vector3{});
    Vector3 worldDir = self.TransformDirection(direction);
    p.velocity = DirectionInCone(rng, worldDir, spreadAngle) * rng.Range(startSpeedMin, startSpeedMax);
    // The floor keeps age / lifetime in AppendBillboards() from dividing by zero.
    p.lifetime = std::max(0.001f, rng.Range(startLifetimeMin, startLifetimeMax));
    p.startSize = rng.Range(startSizeMin, startSizeMax);
    p.rotation = rng.Range(0.0f, 360.0f);
    p.angularSpeed = startSpinMax != 0 ? rng.Range(-startSpinMax, startSpinMax) : 0;
    p.startColor = Color::Lerp(startColorA, startColorB, rng.value());
    particles_.push_back(p);
}

Color ParticleSystem::ColorAt(float t) const {
    if (colorOverLifetime.empty()) return Color::White();
    t = Mathf::Clamp01(t);
    if (t <= colorOverLifetime.front().time) return colorOverLifetime.front().color;
    // Keys must be in ascending time, as they are not sorted here. Two keys at the same time make
    // a hard step: the first applies up to that time, the second after it.
    for (size_t i = 1; i < colorOverLifetime.size(); ++i) {
        const ParticleColorKey& a = colorOverLifetime[i - 1];
        const ParticleColorKey& b = colorOverLifetime[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1);
        }
    }
    return colorOverLifetime.back().color;
}

void ParticleSystem::StepParticle(Particle& p, float dt, bool& dies) {
    Vector3 g = engine().physics().gravity() * gravityModifier;
    p.velocity += g * dt;
    // Without the floor a long step would reverse the motion: drag 5 with dt 0.25 gives a factor
    // of -0.25.
    if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
    Vector3 move = p.velocity * dt;
    float length = move.Magnitude();
    p.rotation += p.angularSpeed * dt;
    if (!collision || length <= 0) {
        p.position += move;
        return;
    }
    Ray ray{p.position, move / length};
    float reach = length + collisionRadius;
    RaycastHit hit;
    bool found = false;
    SceneObject self = gameObject();
    if (engine().physics().Raycast(ray, hit, reach, collidesWith, false)) {
        if (!IsInHierarchyOf(hit.gameObject(), self)) {
            found = true;
        } else {
            // The nearest hit may be the emitter's own tree hiding something behind it, so look
            // through all hits for one outside it.
            for (RaycastHit& h : engine().physics().RaycastAll(ray, reach, collidesWith, false))
                if (!IsInHierarchyOf(h.gameObject(), self)) {
                    hit = h;
                    found = true;
                    break;
                }
        }
    }
    if (!found) {
        p.position += move;
        return;
    }
    // Recorded before the bounce, so the event carries the impact velocity.
    hits_.push_back({hit.gameObject(), {hit.point, hit.normal, p.velocity, hit.collider}});
    // Keeps the particle off the surface so that its next ray does not start on it. The rest of
    // this step's movement is dropped.
    p.position = hit.point + hit.normal * std::max(collisionRadius, 0.001f);
    Vector3 vn = hit.normal * Vector3::Dot(p.velocity, hit.normal);
    // Keeps the sliding part and reverses the normal part, scaled by bounce: 10 into the surface
    // with bounce 0.35 comes back as 3.5.
    p.velocity = (p.velocity - vn) - vn * bounce;
    p.age += p.lifetime * lifetimeLoss;
    if (lifetimeLoss >= 1 || p.age >= p.lifetime) dies = true;
}

void ParticleSystem::Simulate(float dt) {
    // Cleared even when dt is zero, so a paused frame reports no old hits.
    hits_.clear();
    hitObjects_.clear();
    if (dt <= 0) return;
    if (playing_) {
        playTime_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= playTime_)
            Emit(bursts[nextBurst_++].count);
        if (rateOverTime > 0) {
            // Carries the fraction over between steps: at 10 per second and 0.016 s steps, 0.16 is
            // added each time and the first particle appears on the seventh.
            emitDebt_ += rateOverTime * dt;
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
        }
        if (playTime_ >= duration) {
            if (looping) {
                playTime_ = 0;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    // Survivors are moved down in place, in order. Nothing in this loop may spawn, since p refers
    // into particles_ and growth could invalidate it.
    size_t keep = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        bool dies = p.age >= p.lifetime;
        if (!dies) StepParticle(p, dt, dies);
        if (!dies) particles_[keep++] = p;
    }
    particles_.resize(keep);
    // An object hit by several particles in one step is listed once, so it gets one message.
    for (const HitRecord& h : hits_)
        if (std::find(hitObjects_.begin(), hitObjects_.end(), h.object) == hitObjects_.end())
            hitObjects_.push_back(h.object);
    // Comes last, when the particle list is settled, because handlers may emit more or read the
    // hits.
    if (sendCollisionMessages) DeliverCollisions();
}

void ParticleSystem::DeliverCollisions() {
    SceneObject self = gameObject();
    // Copies: a handler may create or destroy objects and components.
    std::vector<SceneObject> hitObjects = hitObjects_;
    for (SceneObject other : hitObjects) {
        for (const Ref<Component>& c : self.GetComponents<Component>())
            if (Component* p = c.get(); p && p->isActiveAndEnabled()) p->OnParticleCollision(other);
        for (const Ref<Component>& c : other.GetComponents<Component>())
            if (Component* p = c.get(); p && p->isActiveAndEnabled()) p->OnParticleCollision(self);
    }
}

int ParticleSystem::GetCollisionEvents(SceneObject other, std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    if (!other) return 0;
    for (const HitRecord& h : hits_)
        if (h.object == other) out.push_back(h.event);
    return static_cast<int>(out.size());
}

void ParticleSystem::AppendBillboards(std::vector<Billboard>& out) const {
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        Color tint = ColorAt(t);
        Billboard b;
        b.position = p.position;
        b.size = p.startSize * (sizeAtStart + (sizeAtEnd - sizeAtStart) * Mathf::Clamp01(t));
        b.color = {p.startColor.r * tint.r, p.startColor.g * tint.g, p.startColor.b * tint.b,
                   p.startColor.a * tint.a};
        b.additive = additive;
        b.soft = softEdges;
        b.rotationDegrees = p.rotation;
        out.push_back(b);
    }
}

void ParticleSystem::Update() {
    Simulate(engine().time().deltaTime());
    // Looping systems are never removed this way.
    if (destroyOnFinish && !looping && !IsAlive()) engine().Destroy(gameObject());
}

void ParticleSystem::LateUpdate() {
    // Without a graphics context only drawing is skipped; Update() still simulates.
    if (particles_.empty() || !engine().graphics().hasContext()) return;
    std::vector<Billboard> boards;
    boards.reserve(particles_.size());
    AppendBillboards(boards);
    engine().graphics().DrawBillboards(boards);
}

}  // namespace eng
