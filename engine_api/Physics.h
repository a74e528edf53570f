#pragma once
// Rigid-body physics as seen by the game: queries, world settings, contacts, and the rigid-body,
// collider and spring-joint components. Colliders on children of a rigid body belong to that body
// (one compound body); colliders without a rigid body above them are static.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

class Rigidbody;
class Collider;
struct MeshData;
class EngineAccess;

/// Layer masks: bit n selects layer n.
inline constexpr int kAllLayers = -1;
/// Layer 2 ("ignore raycast") is left out of default queries.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
inline constexpr float kInfinity = 1e30f;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

/// Bit flags that freeze movement or turning along world axes.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;
    /// The body the collider belongs to, or none for a static collider.
    Ref<Rigidbody> rigidbody;
    /// The object carrying the hit collider.
    SceneObject gameObject() const;
    /// The object carrying the body if there is one, else the collider's object.
    SceneObject transform() const;
};

struct ContactPoint {
    Vector3 point;
    /// Normal pointing from the other collider towards this one.
    Vector3 normal;
    float separation = 0;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// What a contact callback receives, seen from the receiving object's side.
struct Collision {
    /// The other object (its body's object when it has one).
    SceneObject gameObject;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::vector<ContactPoint> contacts;
    SceneObject transform() const { return gameObject; }
};

/// Queries and world settings.
class Physics {
  public:
    virtual ~Physics() = default;
    /// Nearest hit along the ray within maxDistance on the masked layers; false when nothing is hit.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = kDefaultRaycastLayers, bool hitTriggers = true) = 0;
    /// Every hit along the ray, nearest first.
    virtual std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                               int layerMask = kDefaultRaycastLayers,
                                               bool hitTriggers = true) = 0;
    /// Colliders touching or inside the sphere.
    virtual std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                                     bool hitTriggers = true) = 0;
    /// Colliders touching or inside the oriented box.
    virtual std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                                  int layerMask = kAllLayers, bool hitTriggers = true) = 0;
    virtual Vector3 gravity() const = 0;
    virtual void SetGravity(Vector3 g) = 0;
    virtual int solverIterations() const = 0;
    virtual void SetSolverIterations(int n) = 0;
    /// Makes colliders on the two layers pass through each other (or collide again).
    virtual void IgnoreLayerCollision(int a, int b, bool ignore = true) = 0;
    /// Number of bodies in the world, static ones included.
    virtual int bodyCount() const = 0;
};

/// A dynamic or kinematic body made of the colliders on its object and its children.
class Rigidbody : public ComponentT<Rigidbody> {
  public:
    Rigidbody() { receivesUpdates_ = false; }
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float m);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
    void SetCollisionDetectionMode(CollisionDetectionMode m);
    int constraints() const { return constraints_; }
    void SetConstraints(int c);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 v);
    /// World position of the body (the object's position).
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(Vector3 f, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 f, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 t, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 f, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`: magnitude force * (1 - distance / radius) along the direction from
    /// the centre (lowered by upwardsModifier) to the body; nothing beyond the radius.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    /// Kinematic bodies: moved there by the next physics step (pushing what is in the way).
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class EngineAccess;
    /// The physics system's body id (index << 32 | generation), 0 when none.
    uint64_t bodyId_ = 0;
    float mass_ = 1, drag_ = 0, angularDrag_ = 0.05f;
    bool useGravity_ = true, isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode ccd_ = CollisionDetectionMode::Discrete;
    int constraints_ = FreezeNone;
};

/// Base of the collider shapes.
class Collider : public Component {
  public:
    Collider() { receivesUpdates_ = false; }
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    /// Shape offset in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);
    /// The body this collider belongs to (on its object or the nearest ancestor), or none.
    Ref<Rigidbody> attachedRigidbody() const;
    /// Closest point on the collider's surface to `p` (p itself when inside); approximate for meshes.
    Vector3 ClosestPoint(Vector3 p) const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    /// Rebuilds the body that holds this collider after a shape change (the shape setters call it).
    void ShapeChanged();
    Vector3 center_;
    bool isTrigger_ = false;
    float friction_ = 0.6f, bounciness_ = 0;

  private:
    friend class EngineAccess;
    /// The body whose compound holds this collider (index << 32 | generation), 0 when none.
    uint64_t bodyId_ = 0;
};

class BoxCollider : public ComponentT<BoxCollider, Collider> {
  public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) {
        size_ = s;
        ShapeChanged();
    }

  private:
    Vector3 size_{1, 1, 1};
};

class SphereCollider : public ComponentT<SphereCollider, Collider> {
  public:
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        ShapeChanged();
    }

  private:
    float radius_ = 0.5f;
};

/// A capsule along the object's local Y axis (direction 1), X (0) or Z (2).
class CapsuleCollider : public ComponentT<CapsuleCollider, Collider> {
  public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void Set(float radius, float height, int direction = 1) {
        radius_ = radius, height_ = height, direction_ = direction;
        ShapeChanged();
    }

  private:
    float radius_ = 0.5f, height_ = 2;
    int direction_ = 1;
};

/// A collider from mesh data: a convex hull (for bodies) or a triangle mesh (static only).
class MeshCollider : public ComponentT<MeshCollider, Collider> {
  public:
    bool convex() const { return convex_; }
    void SetConvex(bool c) {
        convex_ = c;
        ShapeChanged();
    }
    /// Vertex positions and triangle indices in the object's local space.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
        vertices_ = std::move(vertices), indices_ = std::move(indices);
        ShapeChanged();
    }

  private:
    bool convex_ = true;
    std::vector<Vector3> vertices_;
    std::vector<uint32_t> indices_;
};

/// A spring that pulls this object's body towards a connected body (or a fixed world point).
class SpringJoint : public ComponentT<SpringJoint> {
  public:
    SpringJoint() { receivesUpdates_ = false; }
    SpringJoint(const SpringJoint& o);
    ~SpringJoint() override;
    /// The other body; none ties the spring to the world at connectedAnchor.
    Ref<Rigidbody> connectedBody;
    /// Attachment point in this object's local space.
    Vector3 anchor;
    /// Attachment point in the connected body's local space (world space without a body).
    Vector3 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    float spring = 10, damper = 0.2f, minDistance = 0, maxDistance = 0;
    float breakForce = kInfinity;

    void RemapReferences(const CloneMap& m) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class EngineAccess;
    /// The world spring (index << 32 | generation), 0 when none.
    uint64_t jointId_ = 0;
};

}  // namespace eng
