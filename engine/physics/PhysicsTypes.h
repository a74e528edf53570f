#pragma once
// Value types at the boundary of the physics world: handles, descriptions, query hits and events.
// Positions are world units, rotations unit quaternions, angular velocities radians per second.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine_api/Math.h"

namespace eng::phys {

/// Checked handle of a body; a default or stale id reads as invalid in every world call.
struct BodyId {
    uint32_t index = std::numeric_limits<uint32_t>::max();
    uint32_t generation = 0;
    constexpr bool operator==(const BodyId&) const = default;
    /// True for the default id that never named a body.
    constexpr bool IsNone() const { return generation == 0; }
};

/// Checked handle of one collider of a body; a default or stale id reads as invalid.
struct ColliderId {
    uint32_t index = std::numeric_limits<uint32_t>::max();
    uint32_t generation = 0;
    constexpr bool operator==(const ColliderId&) const = default;
    /// True for the default id that never named a collider.
    constexpr bool IsNone() const { return generation == 0; }
};

/// Checked handle of a spring joint; a default, stale or broken id reads as invalid.
struct SpringId {
    uint32_t index = std::numeric_limits<uint32_t>::max();
    uint32_t generation = 0;
    constexpr bool operator==(const SpringId&) const = default;
    /// True for the default id that never named a spring.
    constexpr bool IsNone() const { return generation == 0; }
};

/// How a body takes part in the simulation.
enum class BodyType : uint8_t {
    Static,    ///< never moves by itself; may be teleported
    Dynamic,   ///< moved by forces, gravity and contacts
    Kinematic  ///< driven toward poses given by MoveKinematic; pushes dynamic bodies, is never pushed
};

/// Collision shape kinds.
enum class ShapeType : uint8_t { Box, Sphere, Capsule, ConvexHull, TriangleMesh };

/// Geometry of one collider in its own frame (before the collider's scale).
struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  ///< box
    float radius = 0.5f;                    ///< sphere, capsule
    float height = 2.0f;                    ///< capsule: total height including both caps, along Y
    std::vector<Vector3> points;            ///< convex hull points, or triangle mesh vertices
    std::vector<uint32_t> indices;          ///< triangle mesh: three vertex indices per triangle

    /// A box with the given half extents.
    static ShapeDesc Box(Vector3 halfExtents) {
        ShapeDesc s;
        s.halfExtents = halfExtents;
        return s;
    }
    /// A sphere of the given radius.
    static ShapeDesc Sphere(float radius) {
        ShapeDesc s;
        s.type = ShapeType::Sphere;
        s.radius = radius;
        return s;
    }
    /// A capsule along Y of the given radius and total height.
    static ShapeDesc Capsule(float radius, float height) {
        ShapeDesc s;
        s.type = ShapeType::Capsule;
        s.radius = radius;
        s.height = height;
        return s;
    }
    /// The convex hull of the given points.
    static ShapeDesc ConvexHull(std::vector<Vector3> pts) {
        ShapeDesc s;
        s.type = ShapeType::ConvexHull;
        s.points = std::move(pts);
        return s;
    }
    /// A triangle mesh (allowed on static bodies only).
    static ShapeDesc TriangleMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangleIndices) {
        ShapeDesc s;
        s.type = ShapeType::TriangleMesh;
        s.points = std::move(vertices);
        s.indices = std::move(triangleIndices);
        return s;
    }
};

/// One collider of a body: a shape placed in the body's frame.
struct ColliderDesc {
    ShapeDesc shape;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 scale{1, 1, 1};  ///< per-axis scale of the shape (spheres take the largest axis)
    bool isTrigger = false;  ///< detects overlaps (trigger events) but never collides
    int layer = 0;           ///< 0..31, filtered by the world's layer collision matrix
    uint64_t userValue = 0;  ///< opaque value handed back in hits and events
};

/// How fast-moving bodies are kept from tunnelling through thin geometry.
enum class CollisionDetectionMode : uint8_t { Discrete, Continuous };

/// Axes a body may not move or turn along (world axes), combined as bit flags.
enum BodyConstraintFlags : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezePositionZ = 1u << 2,
    kFreezeRotationX = 1u << 3,
    kFreezeRotationY = 1u << 4,
    kFreezeRotationZ = 1u << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

/// Everything needed to create a body.
struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    Vector3 position;
    Quaternion rotation;
    float mass = 1.0f;          ///< dynamic bodies; clamped to a small positive minimum
    float drag = 0.0f;          ///< linear drag: each step v *= 1 / (1 + drag * dt)
    float angularDrag = 0.05f;  ///< angular drag, same law
    bool useGravity = true;
    CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
    uint32_t constraints = kFreezeNone;  ///< BodyConstraintFlags
    float friction = 0.6f;               ///< combined with the other body's by product
    float restitution = 0.0f;            ///< combined with the other body's by product
    uint64_t userValue = 0;
    std::vector<ColliderDesc> colliders;
};

/// Position and rotation of a body's own frame (not its centre of mass).
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

/// How AddForce-style calls interpret their vector.
enum class ForceMode : uint8_t {
    Force,          ///< continuous force: velocity += force * dt / mass over the next step
    Acceleration,   ///< continuous acceleration: velocity += accel * dt over the next step
    Impulse,        ///< instant impulse: velocity += impulse / mass now
    VelocityChange  ///< instant velocity change: velocity += change now
};

/// Whether queries see trigger colliders.
enum class TriggerQuery : uint8_t { Include, Ignore };

/// Layer mask with every layer set.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

/// One ray hit.
struct RaycastHit {
    ColliderId collider;
    BodyId body;
    uint64_t colliderUserValue = 0;
    uint64_t bodyUserValue = 0;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// One collider found by an overlap query.
struct OverlapHit {
    ColliderId collider;
    BodyId body;
    uint64_t colliderUserValue = 0;
    uint64_t bodyUserValue = 0;
};

/// Life stage of a touching pair within one step.
enum class ContactPhase : uint8_t { Begin, Stay, End };

/// One contact point of a touching pair.
struct ContactPoint {
    Vector3 point;         ///< world position (on collider B's surface)
    Vector3 normal;        ///< world normal pointing from collider B toward collider A
    float separation = 0;  ///< negative when penetrating
    float impulse = 0;     ///< normal impulse the solver applied this step
};

/// A contact begin, stay or end between two solid colliders (A has the lower collider index).
struct ContactEvent {
    ContactPhase phase = ContactPhase::Begin;
    ColliderId colliderA, colliderB;
    BodyId bodyA, bodyB;
    uint64_t colliderUserA = 0, colliderUserB = 0;
    Vector3 normal;            ///< average normal, from B toward A; zero on End
    Vector3 relativeVelocity;  ///< velocity of A relative to B at the first point, before this step's solve
    Vector3 impulse;           ///< total impulse applied on A this step
    uint32_t firstPoint = 0;   ///< index into ContactPoints()
    uint32_t pointCount = 0;   ///< zero on End
};

/// A trigger enter (Begin), stay or exit (End) between a trigger collider and a solid collider.
struct TriggerEvent {
    ContactPhase phase = ContactPhase::Begin;
    ColliderId trigger, other;
    BodyId triggerBody, otherBody;
    uint64_t triggerUser = 0, otherUser = 0;
};

/// A spring between two bodies, or between a body and a fixed world point.
struct SpringDesc {
    BodyId bodyA;
    BodyId bodyB;          ///< none: anchorB is a world point
    Vector3 anchorA;       ///< in bodyA's frame
    Vector3 anchorB;       ///< in bodyB's frame, or world point
    float spring = 10.0f;  ///< force per unit of stretch outside [minDistance, maxDistance]
    float damper = 0.2f;   ///< force per unit of relative speed along the spring
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float breakForce = std::numeric_limits<float>::infinity();  ///< spring breaks above this force
    bool enableCollision = true;  ///< false: the two bodies do not collide with each other
    uint64_t userValue = 0;
};

/// A spring that broke during the last step.
struct SpringBreakEvent {
    SpringId spring;
    uint64_t userValue = 0;
    float force = 0;
};

/// Outcome of Simulate: the number of fixed steps run and the interpolation alpha in [0, 1).
struct SimulateResult {
    int steps = 0;
    float alpha = 0;
};

/// Counts and bytes held by the physics layer itself (not by Bullet).
struct PhysicsMemoryStats {
    size_t bodies = 0;
    size_t colliders = 0;
    size_t springs = 0;
    size_t engineBytes = 0;
};

}  // namespace eng::phys
