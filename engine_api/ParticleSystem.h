#pragma once
// Particle systems: billboards emitted from an object, simulated in world space with gravity and drag,
// coloured and sized over their lifetime, and optionally colliding with the physics world. A system
// whose particles hit colliders reports each hit object once per simulation step: OnParticleCollision
// is called on the components of the system's object (with the hit object) and on the components of
// the hit object (with the system's object), and GetCollisionEvents lists the hits on one object.

#include <cstdint>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"
#include "engine_api/Physics.h"

namespace eng {

/// One particle hitting one collider during the last simulation step.
struct ParticleCollisionEvent {
    /// World point where the particle met the surface.
    Vector3 intersection;
    /// Surface normal at that point.
    Vector3 normal;
    /// The particle's velocity just before the hit.
    Vector3 velocity;
    /// The collider that was hit; none once it is destroyed.
    Ref<Collider> colliderComponent;
};

/// A burst of particles at a time (seconds since the system started playing).
struct ParticleBurst {
    float time = 0;
    int count = 1;
};

/// A colour at a point of a particle's life (0 = birth, 1 = death).
struct ParticleColorKey {
    float time = 0;
    Color color = Color::White();
};

/// One live particle, in world space.
struct Particle {
    /// World units and units per second.
    Vector3 position;
    Vector3 velocity;
    /// Seconds lived, and seconds it lives in all (it dies when age reaches lifetime).
    float age = 0;
    float lifetime = 1;
    /// Billboard edge at birth (world units), before sizeAtStart..sizeAtEnd.
    float startSize = 1;
    /// Spin angle (degrees) and its rate (degrees per second).
    float rotation = 0;
    float angularSpeed = 0;
    /// Colour at birth, before colorOverLifetime.
    Color startColor = Color::White();
};

/// Emits and simulates particles on game time (frozen at time scale 0) and draws them as billboards.
class ParticleSystem : public ComponentT<ParticleSystem> {
  public:
    // --- main ---
    /// Seconds of emission per cycle.
    float duration = 5;
    /// Starts again after `duration`.
    bool looping = false;
    /// Starts playing in Start.
    bool playOnAwake = true;
    /// Lifetime of a new particle, seconds, drawn in [min, max].
    float startLifetimeMin = 1, startLifetimeMax = 1;
    /// Speed of a new particle along its emission direction, drawn in [min, max].
    float startSpeedMin = 5, startSpeedMax = 5;
    /// Size (billboard edge, world units) of a new particle, drawn in [min, max].
    float startSizeMin = 1, startSizeMax = 1;
    /// Spin of a new particle, degrees per second, drawn in [-max, max].
    float startSpinMax = 0;
    /// Colour of a new particle, a random blend between the two.
    Color startColorA = Color::White(), startColorB = Color::White();
    /// Multiplies the physics gravity for the particles (0 = no gravity, negative rises).
    float gravityModifier = 0;
    /// Fraction of velocity lost per second.
    float drag = 0;
    /// Most particles alive at once; further emission is dropped.
    int maxParticles = 1000;
    /// Removes the object when a non-looping system has finished and no particle is left.
    bool destroyOnFinish = false;

    // --- emission and shape ---
    /// Particles per second while playing.
    float rateOverTime = 0;
    std::vector<ParticleBurst> bursts;
    /// Emission direction in the object's local space; particles leave within `spreadAngle` degrees
    /// of it (180 = every direction).
    Vector3 direction{0, 1, 0};
    float spreadAngle = 25;
    /// Centre of emission in the object's local space.
    Vector3 shapeOffset;
    /// Particles start at random points inside this radius around the centre of emission.
    float shapeRadius = 0;

    // --- over lifetime ---
    /// Size multiplier at birth and at death (linear in between).
    float sizeAtStart = 1, sizeAtEnd = 1;
    /// Colour multiplier over life; empty means white throughout.
    std::vector<ParticleColorKey> colorOverLifetime;
    /// Drawn additively (fire, sparks) instead of blended (smoke).
    bool additive = false;
    /// Faded where it meets geometry, which needs a copy of the depth buffer in every frame that draws
    /// such particles; off for particles that touch nothing, such as firework stars in the sky.
    bool softEdges = true;

    // --- collision ---
    /// Particles collide with colliders on `collidesWith` (triggers and the own hierarchy excepted).
    bool collision = false;
    int collidesWith = kDefaultRaycastLayers;
    /// Fraction of the normal speed kept on a bounce.
    float bounce = 0.3f;
    /// Fraction of the lifetime lost on a hit (1 = the particle dies).
    float lifetimeLoss = 0;
    /// Calls OnParticleCollision for the hit objects.
    bool sendCollisionMessages = false;
    /// Particles are this radius (world units) for collision.
    float collisionRadius = 0;

    /// Starts (or restarts) emitting; live particles stay.
    void Play();
    /// Stops emitting; live particles play out (or vanish when `clear`).
    void Stop(bool clear = false);
    /// Emits `count` particles at once (also while stopped).
    void Emit(int count);
    /// Emits one particle at a world position with a world velocity (start size, colour and lifetime
    /// drawn as usual).
    void EmitParticle(Vector3 position, Vector3 velocity);
    /// Removes every live particle.
    void Clear();
    /// True between Play and the end of emission (never ends while looping) or Stop.
    bool isPlaying() const { return playing_; }
    /// True while playing or while particles are alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    /// Live particles now.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The live particles. Valid until the next simulation step; do not store.
    const std::vector<Particle>& particles() const { return particles_; }
    /// Replaces the live particles (kept to maxParticles), e.g. after moving them by hand.
    void SetParticles(std::vector<Particle> particles);
    /// Seconds since Play.
    float playTime() const { return playTime_; }
    /// Advances the system by `dt` game seconds: emission, motion, collision, collision calls.
    void Simulate(float dt);

    /// Copies into `out` the collision events of the last step against `other` (the hit collider's
    /// object); returns their number (0 when `other` was not hit).
    int GetCollisionEvents(SceneObject other, std::vector<ParticleCollisionEvent>& out) const;
    /// Objects hit in the last simulation step, each once, in order of the first hit.
    const std::vector<SceneObject>& hitObjectsLastStep() const { return hitObjects_; }

    /// Colour multiplier at life fraction `t` in [0, 1].
    Color ColorAt(float t) const;
    /// The billboards of the live particles (for drawing).
    void AppendBillboards(std::vector<Billboard>& out) const;

    /// Plays when playOnAwake is set.
    void Start() override;
    /// Simulates the frame's game time; removes the object when destroyOnFinish says so.
    void Update() override;
    /// Hands the frame's billboards to the renderer (nothing without a GL context).
    void LateUpdate() override;

  private:
    struct HitRecord {
        SceneObject object;
        ParticleCollisionEvent event;
    };
    void SpawnOne();
    void StepParticle(Particle& p, float dt, bool& dies);
    void DeliverCollisions();
    std::vector<Particle> particles_;
    std::vector<HitRecord> hits_;
    std::vector<SceneObject> hitObjects_;
    bool playing_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace eng
