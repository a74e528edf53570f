#pragma once
// The engine's physics system: keeps one physics-world body per rigid body (compound of its colliders)
// and one static body per object whose colliders have no rigid body above them, steps the world once
// per fixed step, syncs transforms both ways and dispatches contact and trigger calls.
//
// Registration is lazy: components only mark objects dirty; Sync() rebuilds the dirty bodies before
// every step and every query, so the order in which components appear never matters.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine_api/Physics.h"

namespace eng {

class PhysicsSystem : public EngineSystem, public Physics {
  public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    /// The physics system of `e`, or nullptr when none is installed.
    static PhysicsSystem* Of(Engine& e);

    // --- registration (called by the components) ---
    /// Marks the body owned by `owner` (a rigid body's object or a static collider's object) for rebuild.
    void MarkDirty(SceneObject owner);
    /// Marks the body that holds `c` now and the one that should hold it.
    void MarkColliderDirty(const Collider& c);
    /// Rebuilds every dirty body (and re-creates springs of rebuilt bodies).
    void Sync();
    /// The world body of a rigid body as built (no Sync); none when it has no body.
    phys::BodyId BodyOf(const Rigidbody& rb);
    /// Sync, then hands a game move of the rigid body's object to its body; the body or none.
    phys::BodyId SyncedBodyOf(const Rigidbody& rb);
    /// Queues a kinematic target (position and/or rotation) for the next step; teleports other bodies.
    void MoveBody(Rigidbody& rb, const Vector3* position, const Quaternion* rotation);
    /// Creates the world spring of a joint (after Sync); false when the joint has no body.
    bool CreateSpring(SpringJoint& joint);
    /// Removes the world spring of a joint. No-op when it has none.
    void RemoveSpring(SpringJoint& joint);
    /// The underlying world. Valid for the lifetime of this system.
    phys::PhysicsWorld& world() { return world_; }
    /// Bytes this system holds for its bookkeeping (excluding the world and Bullet).
    size_t bookkeepingBytes() const;

    // --- EngineSystem ---
    void PhysicsStep(Engine& e, float dt) override;
    void AfterPhysics(Engine& e, float alpha) override;

    // --- Physics ---
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                 bool hitTriggers) override;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                       bool hitTriggers) override;
    std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, int layerMask,
                                             bool hitTriggers) override;
    std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                          int layerMask, bool hitTriggers) override;
    Vector3 gravity() const override { return world_.GetGravity(); }
    void SetGravity(Vector3 g) override { world_.SetGravity(g); }
    int solverIterations() const override { return world_.GetSolverIterations(); }
    void SetSolverIterations(int n) override { world_.SetSolverIterations(n); }
    void IgnoreLayerCollision(int a, int b, bool ignore) override { world_.SetLayerCollision(a, b, !ignore); }
    int bodyCount() const override;
    int awakeBodyCount() const override;
    int MeasureBodyBudget(float fixedStep, int solverIterations, float frameSeconds) override;
    void ReadBodyStates(std::vector<BodyState>& out) override;
    void HoldPoseSync(bool hold) override;
    bool poseSyncHeld() const override { return poseSyncHeld_; }
    bool RestoreSyncedPose(SceneObject o) override;

  private:
    struct ObjectPose {
        Vector3 position;
        Quaternion rotation;
        bool operator==(const ObjectPose&) const = default;
    };
    struct ColliderEntry {
        uint32_t index = 0, generation = 0;  // the collider component
        SceneObject object;                  // the collider's object
        phys::ColliderId id;
        int layer = 0;
        // Where the collider sits in its body and the scale of its shape, as last handed to the world,
        // and its object's world scale then.
        Vector3 position;
        Quaternion rotation;
        Vector3 scale, objectScale;
    };
    struct BodyRecord {
        bool live = false;
        phys::BodyId id;
        phys::BodyType type = phys::BodyType::Static;
        SceneObject owner;
        uint32_t rbIndex = 0, rbGeneration = 0;  // the rigid body component; generation 0 for static bodies
        ObjectPose lastWritten;                  // the owner's pose as last read or written by physics
        bool hasTarget = false;
        ObjectPose target;  // kinematic goal of the next step
        // A dynamic body that was asleep at the last pull, whose owner has had no pose written since but
        // that pull's: while it sleeps, Bullet leaves its pose alone, so pulls can skip it.
        bool resting = false;
        // Whether the owner has contact handlers, as found for the owner's component list `listenSig`
        // (and, within one dispatch stretch without handler calls, for epoch `listenEpoch`).
        bool listens = false;
        bool listenKnown = false;
        uint64_t listenSig = 0;
        uint64_t listenEpoch = 0;
        std::vector<ColliderEntry> colliders;
    };
    void Rebuild(SceneObject owner, std::vector<SceneObject>& next);
    void DestroyRecord(uint32_t slot, std::vector<SceneObject>& next);
    BodyRecord* RecordOf(phys::BodyId id);
    BodyRecord* RecordOf(uint64_t encodedBodyId);
    void PushTransforms();
    void PushTransform(BodyRecord& r);
    /// Sync and PushTransforms, for queries that must see what the game moved.
    void SyncForQuery();
    void PullTransforms();
    /// Marks in the world which bodies' contacts must be collected (those whose owner listens).
    void UpdateReporting();
    void DispatchContacts();
    void DispatchTriggers();
    void HandleSpringBreaks();
    void RestoreSprings();
    bool BuildSpring(SpringJoint& joint, phys::SpringId& out);
    RaycastHit MakeHit(const phys::RaycastHit& h);
    /// The owner's pose as the game sees it, read straight from the store for root objects.
    ObjectPose PoseOf(SceneObject o) const;
    /// Whether the record's owner has a component that may handle contacts (cached, see BodyRecord).
    bool Listens(BodyRecord& r);
    bool Wanted(uint64_t colliderUser) const;
    void Deliver(SceneObject receiver, phys::ContactPhase phase, const Collision* collision,
                 uint64_t otherCollider);

    Engine& engine_;
    phys::PhysicsWorld world_;
    std::vector<BodyRecord> records_;                    // indexed by world body index
    std::unordered_map<uint64_t, uint32_t> ownerSlots_;  // owner object (index << 32 | generation) -> slot
    std::vector<SceneObject> dirty_;
    struct SpringEntry {
        uint32_t index = 0, generation = 0;  // the joint component
        phys::SpringId id;
    };
    std::vector<SpringEntry> springs_;
    bool rebuiltSinceSpringCheck_ = false;
    // The store's physicsPoseWrites when every body last got its object's pose; a rebuild resets it.
    uint64_t pushedPoseWrites_ = ~uint64_t{0};
    // The store's shape-write count when the colliders were last compared with their objects.
    uint64_t checkedShapeWrites_ = 0;
    void FollowColliderShapes();
    bool syncing_ = false;
    // HoldPoseSync: no pose travels between objects and bodies while set.
    bool poseSyncHeld_ = false;
    uint64_t listenEpoch_ = 1;
    uint64_t reportedChanges_ =
        ~uint64_t{0};  // component changes the world's reporting flags reflect  // bumped whenever game code
                       // may have run since listeners were checked
};

}  // namespace eng
