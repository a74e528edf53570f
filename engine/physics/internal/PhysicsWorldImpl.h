#pragma once
// Private state of PhysicsWorld: the Bullet world and the slot tables behind the checked handles.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/SlotMap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PairTracker.h"

namespace eng::phys {

namespace physics {

inline constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

struct ColliderSlot {
    uint32_t body = kNoSlot;
    ColliderDesc desc;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionObject> trigger;  // triggers only: a contact-free object following the body
    float volume = 0;
};

struct BodySlot {
    BodyType type = BodyType::Static;
    CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;
    bool useGravity = true;
    bool hasTarget = false;
    // Asleep on its own: a dynamic body that stayed still for the sleep time is held with zero inverse
    // mass (Bullet treats it as static: it splits islands and costs nothing) until something wakes it.
    bool pinned = false;
    bool reportsContacts = true;  // its contacts are collected into the event lists
    uint32_t constraints = 0;
    float mass = 1, drag = 0, angularDrag = 0;
    uint64_t userValue = 0;
    uint32_t layerGroup = 0, layerMask = 0;
    int firstMeshChild = -1;
    bool comIsFrame = true;  // comLocal is the identity
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderId> colliders;                  // creation order
    std::vector<uint32_t> solid;                        // child index of the body's shape -> collider slot
    std::vector<uint32_t> triggers;                     // collider slots of trigger colliders
    std::vector<uint32_t> springs;                      // spring slots attached to this body
    btTransform comLocal = btTransform::getIdentity();  // centre-of-mass frame in the body frame
    btTransform previous = btTransform::getIdentity();  // body frame at the start of the last step
    btTransform target = btTransform::getIdentity();    // kinematic goal (body frame)
    btVector3 inertiaPerMass{0.1f, 0.1f, 0.1f};
    btVector3 preLinear{0, 0, 0}, preAngular{0, 0, 0};  // velocities before the last step
};

struct SpringSlot {
    SpringDesc desc;
};

/// The collision dispatcher, knowing its world so that its near callback can wake pinned bodies.
struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    PhysicsWorld::Impl* impl = nullptr;
};

/// Broadphase filter: layer matrix, triggers, and which body kinds may touch.
struct LayerFilter : btOverlapFilterCallback {
    const PhysicsWorld::Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

}  // namespace physics

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration config;
    physics::Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    physics::LayerFilter filter;

    // Records refer to each other (and Bullet objects to them) by slot index.
    SlotMap<physics::BodySlot> bodies;
    SlotMap<physics::ColliderSlot> colliders;
    SlotMap<physics::SpringSlot> springs;

    std::array<uint32_t, 32> layerRows{};  // bit b of row a: layers a and b collide
    btVector3 gravity{0, -9.81f, 0};
    float fixedStep = 0.02f;
    float dampingStep = 0;  // step size the Bullet damping factors were computed for
    float accumulator = 0;

    physics::PairTracker contactPairs, triggerPairs;
    std::vector<ContactEvent> contactEvents;
    std::vector<ContactPoint> contactPoints;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<SpringBreakEvent> springBreaks;

    // Scratch buffers reused every step.
    struct PointRef {
        uint64_t key;
        uint32_t order;  // discovery order, keeps sorting stable and deterministic
        uint32_t first, count;
        bool swapped;
    };
    std::vector<PointRef> scratchRefs;
    std::vector<PointRef> scratchRefsSorted;  // radix sort buffer
    std::vector<ContactPoint> scratchPoints;
    std::vector<uint64_t> scratchKeys;
    std::vector<uint64_t> scratchTriggerKeys;
    std::vector<uint32_t> scratchGroupStart;

    physics::BodySlot* Body(BodyId id);
    const physics::BodySlot* Body(BodyId id) const;
    physics::ColliderSlot* Collider(ColliderId id);
    const physics::ColliderSlot* Collider(ColliderId id) const;
    physics::SpringSlot* Spring(SpringId id);
    const physics::SpringSlot* Spring(SpringId id) const;
    BodyId BodyHandle(uint32_t slot) const { return {slot, bodies.IdAt(slot).generation}; }
    ColliderId ColliderHandle(uint32_t slot) const { return {slot, colliders.IdAt(slot).generation}; }

    bool LayersCollide(int a, int b) const { return (layerRows[a & 31] >> (b & 31)) & 1u; }
    /// Body frame (not the centre-of-mass frame) in world space.
    btTransform Frame(const physics::BodySlot& b) const {
        return b.comIsFrame ? b.rb->getWorldTransform() : b.rb->getWorldTransform() * b.comLocal.inverse();
    }
    /// Collider slot behind a hit on `obj` with Bullet's part/child index; kNoSlot if unknown.
    uint32_t ResolveCollider(const btCollisionObject* obj, int partId, int index) const;

    /// Creates the collider slot and its shape; kNoSlot on bad input (logged).
    uint32_t BuildCollider(uint32_t bodySlot, const ColliderDesc& desc);
    /// Rebuilds the body's shape, centre of mass, inertia and filter from its colliders.
    void Rebuild(uint32_t bodySlot);
    void AddToWorld(physics::BodySlot& b);
    void RemoveFromWorld(physics::BodySlot& b);
    void UpdateFilter(physics::BodySlot& b);
    void ApplyMassAndKind(physics::BodySlot& b);

    // ---- Sleeping ----
    // Bullet puts an island to sleep only when every body in it is still, so one jittering cube keeps a
    // pile of thousands awake. After each step a body that has been still for the sleep time is pinned
    // by itself; a pinned body wakes when it is pushed, hit, touched by something moving, or loses
    // what it rests on.
    /// Wakes a dynamic body (unpinning it first); kinematic bodies are kept awake anyway.
    void Wake(physics::BodySlot& b);
    /// Wakes a dynamic body and restarts its still time, so the coming step cannot put it to sleep.
    void KeepAwake(physics::BodySlot& b);
    /// Holds a still dynamic body in place, asleep.
    void Pin(physics::BodySlot& b);
    /// Wakes every dynamic body whose bounds touch b's (b is about to go away or move).
    void WakeTouching(const physics::BodySlot& b);
    /// After a step: pins bodies that kept still.
    void UpdateSleep();
    /// During collision detection, before the solve: wakes the pinned body of a pair whose other body
    /// moves, so that a hit transfers its momentum in the step it happens.
    void WakeForPair(const btCollisionObject* a, const btCollisionObject* b);
    /// The live body slot of a Bullet body; null for triggers and foreign objects.
    physics::BodySlot* SlotOf(const btCollisionObject* o);
    /// The velocity thresholds below which a body counts as still, for the current gravity and step.
    void ApplySleepThresholds(physics::BodySlot& b) const;
    /// Derives the thresholds from gravity and the fixed step and gives them to every body: a resting
    /// body's solver jitter grows with both, and must not keep it awake.
    void RefreshSleepThresholds();
    bool tearingDown = false;
    float sleepLinear = 0.8f, sleepAngular = 1.0f;  // units/s, rad/s
    float sleepTime = 2.0f;                         // seconds still before a body sleeps
    void ApplyDamping(physics::BodySlot& b, float dt);
    void ApplyCcd(physics::BodySlot& b);
    void ApplyFactors(physics::BodySlot& b);
    void SyncTriggers(const physics::BodySlot& b);
    void FreeCollider(uint32_t slot);
    void FreeSpring(uint32_t slot);
    void RefreshAllFilters();

    void ApplySprings(float dt);
    void CollectEvents();
};

}  // namespace eng::phys
