#pragma once
// A rigid-body world on Bullet with checked handles. Calls on invalid (default, stale or destroyed)
// ids are safe no-ops that return the stated safe value. Nothing here is thread-safe.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng::phys {

class PhysicsWorld {
  public:
    /// An empty world: gravity (0, -9.81, 0), fixed step 0.02 s, 10 solver iterations, all layers collide.
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- Bodies ----
    /// Creates a body with its colliders; colliders that fail to build are logged and skipped.
    BodyId CreateBody(const BodyDesc& desc);
    /// Destroys a body, its colliders and its springs; no further event mentions it. No-op if invalid.
    void DestroyBody(BodyId id);
    /// True while the body exists.
    bool IsValid(BodyId id) const;
    /// Number of live bodies.
    size_t BodyCount() const;
    /// Number of dynamic bodies that are awake (neither asleep nor held still by the sleeping rule).
    size_t AwakeBodyCount() const;

    /// The body's kind; Static if invalid.
    BodyType GetType(BodyId id) const;
    /// Switches a dynamic body to kinematic or back; static bodies and invalid ids are ignored.
    void SetKinematic(BodyId id, bool kinematic);
    /// The body's user value; 0 if invalid.
    uint64_t GetUserValue(BodyId id) const;
    /// Sets the body's user value.
    void SetUserValue(BodyId id, uint64_t value);

    // ---- Colliders ----
    /// Adds a collider and rebuilds the body's shape and inertia; none on failure (logged).
    ColliderId AddCollider(BodyId body, const ColliderDesc& desc);
    /// Removes a collider and rebuilds its body; no further event mentions it.
    void RemoveCollider(ColliderId id);
    /// True while the collider exists.
    bool IsValid(ColliderId id) const;
    /// The body the collider belongs to; none if invalid.
    BodyId GetBody(ColliderId id) const;
    /// The body's colliders in creation order; empty if invalid. Valid until the body's colliders change.
    std::span<const ColliderId> GetColliders(BodyId id) const;
    /// The collider's user value; 0 if invalid.
    uint64_t GetColliderUserValue(ColliderId id) const;
    /// Sets the collider's user value.
    void SetColliderUserValue(ColliderId id, uint64_t value);
    /// The collider's layer; 0 if invalid.
    int GetColliderLayer(ColliderId id) const;
    /// Moves the collider to layer 0..31 (out-of-range layers are logged and ignored).
    void SetColliderLayer(ColliderId id, int layer);
    /// True if the collider is a trigger; false if invalid.
    bool IsTrigger(ColliderId id) const;
    /// Places the collider in its body's frame with a new scale and rebuilds the body.
    void SetColliderLocalPose(ColliderId id, Vector3 localPosition, Quaternion localRotation, Vector3 scale);

    // ---- Pose and motion ----
    /// The body's current pose; identity at the origin if invalid.
    Pose GetPose(BodyId id) const;
    /// Teleports the body (no interpolation smear, no velocity change) and wakes it.
    void SetPose(BodyId id, const Pose& pose);
    /// The pose between the previous and the current step: alpha 0 = previous, 1 = current.
    Pose GetInterpolatedPose(BodyId id, float alpha) const;
    /// Kinematic bodies: reach this pose during the next step, pushing what is in the way. Others: teleport.
    void MoveKinematic(BodyId id, const Pose& target);
    /// World position of the centre of mass; origin if invalid.
    Vector3 GetCenterOfMass(BodyId id) const;
    /// Linear velocity; zero if invalid.
    Vector3 GetVelocity(BodyId id) const;
    /// Sets the linear velocity of a dynamic body and wakes it.
    void SetVelocity(BodyId id, Vector3 v);
    /// Angular velocity in radians per second; zero if invalid.
    Vector3 GetAngularVelocity(BodyId id) const;
    /// Sets the angular velocity of a dynamic body and wakes it.
    void SetAngularVelocity(BodyId id, Vector3 w);

    // ---- Body properties ----
    /// Mass; 0 if invalid.
    float GetMass(BodyId id) const;
    /// Sets the mass (inertia follows); values below 1e-4 are clamped.
    void SetMass(BodyId id, float mass);
    /// Linear drag; 0 if invalid.
    float GetDrag(BodyId id) const;
    void SetDrag(BodyId id, float drag);
    /// Angular drag; 0 if invalid.
    float GetAngularDrag(BodyId id) const;
    void SetAngularDrag(BodyId id, float drag);
    /// Whether world gravity acts on the body; false if invalid.
    bool GetUseGravity(BodyId id) const;
    void SetUseGravity(BodyId id, bool use);
    /// Collision detection mode; Discrete if invalid.
    CollisionDetectionMode GetCollisionDetection(BodyId id) const;
    void SetCollisionDetection(BodyId id, CollisionDetectionMode mode);
    /// Frozen axes (BodyConstraintFlags); 0 if invalid.
    uint32_t GetConstraints(BodyId id) const;
    void SetConstraints(BodyId id, uint32_t flags);
    /// Friction; 0 if invalid.
    float GetFriction(BodyId id) const;
    void SetFriction(BodyId id, float friction);
    /// Restitution; 0 if invalid.
    float GetRestitution(BodyId id) const;
    void SetRestitution(BodyId id, float restitution);
    /// True if the body is asleep (static bodies count as asleep); true if invalid.
    bool IsSleeping(BodyId id) const;
    /// Puts a dynamic body to sleep and stops it.
    void Sleep(BodyId id);
    /// Wakes the body.
    void WakeUp(BodyId id);
    /// Whether contacts of this body go into ContactEvents() (default true). A contact is reported when
    /// either body reports; pairs of bodies that both do not are skipped, which saves collecting them.
    void SetReportsContacts(BodyId id, bool on);
    /// True if the body's contacts are reported; false if invalid.
    bool GetReportsContacts(BodyId id) const;

    // ---- Forces (dynamic bodies only; each wakes the body) ----
    /// Applies a force at the centre of mass.
    void AddForce(BodyId id, Vector3 force, ForceMode mode = ForceMode::Force);
    /// Applies a force given in the body's frame at the centre of mass.
    void AddRelativeForce(BodyId id, Vector3 force, ForceMode mode = ForceMode::Force);
    /// Applies a force at a world position (adds torque when off the centre of mass).
    void AddForceAtPosition(BodyId id, Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Applies a torque (world axes).
    void AddTorque(BodyId id, Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Applies a torque given in the body's frame.
    void AddRelativeTorque(BodyId id, Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from an explosion (see the formula in PhysicsWorldForces.cpp).
    void AddExplosionForce(BodyId id, float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // ---- Springs ----
    /// Creates a spring; none if bodyA is invalid or bodyB is neither none nor valid (logged).
    SpringId CreateSpring(const SpringDesc& desc);
    /// Removes a spring. No-op if invalid.
    void DestroySpring(SpringId id);
    /// True while the spring exists (false once broken).
    bool IsValid(SpringId id) const;
    /// Changes spring stiffness, damper and distance range.
    void SetSpringParameters(SpringId id, float spring, float damper, float minDistance, float maxDistance);
    /// Current length between the two anchors; 0 if invalid.
    float GetSpringLength(SpringId id) const;

    // ---- Layers ----
    /// Whether colliders on layers a and b collide (symmetric); out-of-range layers are logged and ignored.
    void SetLayerCollision(int a, int b, bool collide);
    /// True if layers a and b collide; false for out-of-range layers.
    bool GetLayerCollision(int a, int b) const;

    // ---- World ----
    Vector3 GetGravity() const;
    /// Sets world gravity and wakes every dynamic body.
    void SetGravity(Vector3 g);
    /// Step size used by Step() and Simulate().
    float GetFixedStep() const;
    /// Sets the step size; non-positive values are logged and ignored.
    void SetFixedStep(float dt);
    int GetSolverIterations() const;
    /// Sets the constraint solver's iteration count (at least 1).
    void SetSolverIterations(int n);
    /// Runs exactly one step of the fixed step size and rebuilds the event lists.
    void Step();
    /// Runs exactly one step of `dt` seconds (logged no-op if dt <= 0) and rebuilds the event lists.
    void Step(float dt);
    /// Accumulates frameDt and runs up to maxSubSteps fixed steps; time beyond the cap is dropped so a slow
    /// frame never snowballs. Calls onStep after each step (events of that step are readable there).
    SimulateResult Simulate(float frameDt, int maxSubSteps, const std::function<void()>& onStep = {});

    // ---- Events of the last step (valid until the next step) ----
    std::span<const ContactEvent> ContactEvents() const;
    /// Points referenced by ContactEvent::firstPoint / pointCount.
    std::span<const ContactPoint> ContactPoints() const;
    std::span<const TriggerEvent> TriggerEvents() const;
    std::span<const SpringBreakEvent> SpringBreakEvents() const;

    // ---- Queries (destroyed bodies are never returned) ----
    /// Nearest hit along the ray within maxDistance on layers in layerMask; nullopt if none.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = 1e5f,
                                      uint32_t layerMask = kAllLayers,
                                      TriggerQuery triggers = TriggerQuery::Include) const;
    /// Every hit along the ray, nearest first; empty if none.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = 1e5f,
                                       uint32_t layerMask = kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::Include) const;
    /// Colliders touching or inside the sphere, each once, in collider order.
    std::vector<OverlapHit> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = kAllLayers,
                                          TriggerQuery triggers = TriggerQuery::Include) const;
    /// Colliders touching or inside the oriented box, each once, in collider order.
    std::vector<OverlapHit> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {},
                                       uint32_t layerMask = kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::Include) const;

    /// Counts and the bytes held by this layer on top of Bullet.
    PhysicsMemoryStats MemoryStats() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::phys
