#pragma once
// Rigid-body physics as seen by the game: queries, world settings, contacts, and the rigid-body,
// collider and spring-joint components. Colliders on children of a rigid body belong to that body
// (one compound body); colliders without a rigid body above them are static.

#include <cstdint>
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
/// Every layer but "ignore raycast": the default mask of ray queries.
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
/// "No limit" for distances and forces (rays are cut at a million units).
inline constexpr float kInfinity = 1e30f;

/// How a force argument is read: Force in newtons applied over the step (scaled by the step and the mass),
/// Impulse in newton-seconds at once (divided by the mass), VelocityChange and Acceleration the same two
/// with the mass left out.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };
/// Discrete tests contacts at step ends only; every continuous kind sweeps the body (no tunnelling of
/// fast bodies through thin ones); the three continuous kinds behave alike.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
/// How the drawn pose follows the stepped one between physics steps: not at all (the pose of the last
/// step), blended from the previous step, or projected ahead with the velocity.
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

/// One ray hit. The handles read as none once their component is destroyed; copy freely.
struct RaycastHit {
    /// World point where the ray met the surface.
    Vector3 point;
    /// Unit surface normal there, facing the ray.
    Vector3 normal;
    /// From the ray's origin to `point`, world units.
    float distance = 0;
    /// The collider hit.
    Ref<Collider> collider;
    /// The body the collider belongs to, or none for a static collider.
    Ref<Rigidbody> rigidbody;
    /// The object carrying the hit collider; none once it is destroyed.
    SceneObject gameObject() const;
    /// The object carrying the body if there is one, else the collider's object.
    SceneObject transform() const;
};

/// One point of a contact, in world space.
struct ContactPoint {
    /// Where the two surfaces touch.
    Vector3 point;
    /// Normal pointing from the other collider towards this one.
    Vector3 normal;
    /// Distance between the surfaces along the normal; negative while they overlap.
    float separation = 0;
    /// The receiving object's collider and the other object's collider at this point.
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// What a contact callback receives, seen from the receiving object's side.
struct Collision {
    /// The other object (its body's object when it has one).
    SceneObject gameObject;
    /// The other object's collider in this contact.
    Ref<Collider> collider;
    /// The other object's body; none when it is static.
    Ref<Rigidbody> rigidbody;
    /// Velocity of the other body relative to this one at the contact, world units per second.
    Vector3 relativeVelocity;
    /// Total impulse of the step's contact points, newton-seconds, pushing this object.
    Vector3 impulse;
    /// The contact points of this step (at least one for enter and stay; none for exit).
    std::vector<ContactPoint> contacts;
    /// The same as `gameObject`.
    SceneObject transform() const { return gameObject; }
};

/// What kind of world body a BodyState describes.
enum class BodyKind : uint8_t { Static, Dynamic, Kinematic };

/// One world body as it stands now (Physics::ReadBodyStates): a copy, valid as long as kept.
struct BodyState {
    /// The object that carries the body (a rigid body's object, or a static collider's object).
    SceneObject object;
    /// The object's world pose, the one that is drawn.
    Vector3 position;
    Quaternion rotation;
    /// World velocities; zero for static and sleeping bodies.
    Vector3 velocity;
    Vector3 angularVelocity;
    BodyKind kind = BodyKind::Static;
    /// True for static bodies and for dynamic bodies at rest.
    bool sleeping = true;
};

/// Queries and world settings (Engine::physics()). Queries see the scene as it is now: objects moved
/// or created this frame are synced first, and colliders being destroyed are left out. Without the
/// physics system every query finds nothing and the settings read their defaults.
class Physics {
  public:
    virtual ~Physics() = default;
    /// Nearest hit along the ray (its direction need not be unit length) within maxDistance on the masked
    /// layers; false when nothing is hit, the direction is zero or maxDistance is not positive, and
    /// `hit` is then left as it was.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = kDefaultRaycastLayers, bool hitTriggers = true) = 0;
    /// Every hit along the ray, nearest first (one per collider); empty on the same bad input as Raycast.
    virtual std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                               int layerMask = kDefaultRaycastLayers,
                                               bool hitTriggers = true) = 0;
    /// Colliders touching or inside the sphere, each once; empty for a radius that is not positive.
    virtual std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                                     bool hitTriggers = true) = 0;
    /// Colliders touching or inside the box (`halfExtents` along its rotated axes), each once; empty when
    /// any half extent is not positive.
    virtual std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                                  int layerMask = kAllLayers, bool hitTriggers = true) = 0;
    /// World gravity, units per second squared ((0, -9.81, 0) by default).
    virtual Vector3 gravity() const = 0;
    /// Sets world gravity and wakes every dynamic body.
    virtual void SetGravity(Vector3 g) = 0;
    /// Constraint solver passes per step (more: stiffer stacks, slower steps).
    virtual int solverIterations() const = 0;
    /// Sets the solver passes; values below 1 become 1.
    virtual void SetSolverIterations(int n) = 0;
    /// Makes colliders on the two layers pass through each other (or collide again); layers outside
    /// 0..31 are logged and ignored.
    virtual void IgnoreLayerCollision(int a, int b, bool ignore = true) = 0;
    /// Number of bodies in the world, static ones included.
    virtual int bodyCount() const = 0;
    /// Number of dynamic bodies awake now (the ones that cost solver time).
    virtual int awakeBodyCount() const = 0;
    /// Measures on this machine how many awake, touching cubes a single physics step of `fixedStep`
    /// seconds with `solverIterations` passes (and the world's gravity) can solve within `frameSeconds`:
    /// steps a private pile for a fraction of a second and scales its cost per body. The scene is not
    /// touched. 0 without a physics system or for values that are not positive.
    virtual int MeasureBodyBudget(float fixedStep, int solverIterations, float frameSeconds) = 0;
    /// Clears `out` and fills it with every body in the world (world order, static ones included, objects
    /// being destroyed left out); empty without a physics system. Reads only: changes nothing in the
    /// world, so calling it every frame leaves the simulation as it was.
    virtual void ReadBodyStates(std::vector<BodyState>& out) { out.clear(); }
    /// While held, the world and the objects stop syncing poses: objects the game moves keep their
    /// bodies where they are, and steps and interpolation write no pose back. For showing other poses
    /// (a replay, a rewind) without touching the simulation. Released, a moved object hands its pose to
    /// its body at the next step or query like any game move; one put back exactly as it was hands
    /// over nothing.
    virtual void HoldPoseSync(bool hold) { (void)hold; }
    /// Whether HoldPoseSync is in force.
    virtual bool poseSyncHeld() const { return false; }
    /// Puts the object of a body back at the pose last handed between it and its body, bit for bit
    /// for a root object, undoing moves made since (the end of a replay); false, and nothing done,
    /// when the object carries no body.
    virtual bool RestoreSyncedPose(SceneObject o) {
        (void)o;
        return false;
    }
};

/// A dynamic or kinematic body made of the colliders on its object and its children.
/// The body exists in the world while the component is enabled on an active object and a physics
/// system is installed; the settings below are kept by the component and applied whenever the body is
/// (re)built. Reads of live state without a body return the stated safe value, commands are no-ops.
class Rigidbody : public ComponentT<Rigidbody> {
  public:
    /// A dynamic body of mass 1 with gravity, no drag, angular drag 0.05, discrete collision.
    Rigidbody() { receivesUpdates_ = false; }
    /// Copies the settings (not the velocity); the copy gets a body of its own.
    Rigidbody(const Rigidbody& o);
    /// Removes the body from the world.
    ~Rigidbody() override;

    /// Mass in kilograms as set; the world uses at least 0.0001 and ignores values that are not finite.
    float mass() const { return mass_; }
    void SetMass(float m);
    /// Linear drag: fraction of velocity lost per second (negative values act as 0).
    float drag() const { return drag_; }
    void SetDrag(float d);
    /// Angular drag: fraction of spin lost per second (negative values act as 0).
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    /// Whether world gravity acts on the body.
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    /// Kinematic bodies are moved by MovePosition/MoveRotation (or the object's transform) and push
    /// dynamic ones; forces do not act on them. Switching rebuilds the body, keeping its velocity.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    /// How the object's drawn pose follows the physics steps (None by default).
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    /// Collision detection for fast bodies (Discrete by default).
    CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
    void SetCollisionDetectionMode(CollisionDetectionMode m);
    /// RigidbodyConstraints bits: movement and turning frozen along world axes.
    int constraints() const { return constraints_; }
    void SetConstraints(int c);

    /// Linear velocity, world units per second; zero without a body.
    Vector3 velocity() const;
    /// Sets the linear velocity (wakes the body); ignored by kinematic bodies and without a body.
    void SetVelocity(Vector3 v);
    /// Angular velocity, radians per second about each world axis; zero without a body.
    Vector3 angularVelocity() const;
    /// Sets the angular velocity; ignored by kinematic bodies and without a body.
    void SetAngularVelocity(Vector3 v);
    /// World position of the body as last stepped; the object's position without a body.
    Vector3 position() const;
    /// World rotation of the body as last stepped; the object's rotation without a body.
    Quaternion rotation() const;

    /// Adds a force through the centre of mass in world space (see ForceMode); dynamic bodies only, and
    /// values that are not finite are logged and dropped.
    void AddForce(Vector3 f, ForceMode mode = ForceMode::Force);
    /// AddForce with `f` in the body's own axes.
    void AddRelativeForce(Vector3 f, ForceMode mode = ForceMode::Force);
    /// Adds a torque about world axes (newton-metres for Force; see ForceMode).
    void AddTorque(Vector3 t, ForceMode mode = ForceMode::Force);
    /// Adds a force at a world point: the push plus the turn it gives about the centre of mass.
    void AddForceAtPosition(Vector3 f, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`: magnitude force * (1 - distance / radius) along the direction from
    /// the centre (lowered by upwardsModifier) to the body; nothing beyond the radius.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    /// Kinematic bodies: moved there by the next physics step (pushing what is in the way); a dynamic
    /// body is placed there at once. No-op without a body.
    void MovePosition(Vector3 p);
    /// MovePosition for the rotation (normalised first).
    void MoveRotation(Quaternion q);
    /// MovePosition and MoveRotation in one move (one sync of the body instead of two).
    void MovePositionAndRotation(Vector3 p, Quaternion q);
    /// True while the body rests (not simulated until something wakes it); true without a body.
    bool IsSleeping() const;
    /// Puts the body to rest now.
    void Sleep();
    /// Wakes a resting body.
    void WakeUp();

    /// Adds the body to the world (at the next sync) / removes it.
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

/// Base of the collider shapes. A collider is part of the nearest rigid body on its object or above it
/// (static without one) while it is enabled on an active object; its shape follows the object's scale.
class Collider : public Component {
  public:
    /// A solid collider, friction 0.6, no bounce.
    Collider() { receivesUpdates_ = false; }
    /// Copies the shape settings; the copy joins the body of its own hierarchy.
    Collider(const Collider& o);
    /// Leaves its body (which is rebuilt without it).
    ~Collider() override;

    /// Triggers report enter, stay and exit to both objects and stop nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    /// Shape offset in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    /// Friction coefficient (0 = ice, negative acts as 0; a contact uses the product of both colliders').
    float friction() const { return friction_; }
    void SetFriction(float f);
    /// Bounciness, used clamped to [0, 1] (0 = no bounce, 1 = keeps all speed).
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);
    /// The body this collider belongs to (on its object or the nearest ancestor), or none.
    Ref<Rigidbody> attachedRigidbody() const;
    /// Closest point on the collider's surface to `p` (p itself when inside); approximate for meshes.
    Vector3 ClosestPoint(Vector3 p) const;

    /// Joins / leaves its body (at the next sync).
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

/// A box around `center`.
class BoxCollider : public ComponentT<BoxCollider, Collider> {
  public:
    /// Edge lengths in the object's local units (1, 1, 1 by default).
    Vector3 size() const { return size_; }
    /// Sets the edges and rebuilds the body.
    void SetSize(Vector3 s) {
        size_ = s;
        ShapeChanged();
    }
    /// The box's turn about its center in the object's frame (none by default), so that one object can
    /// hold boxes at several angles in one body. Under a non-uniform scale the turned box is scaled
    /// along its own edges.
    Quaternion orientation() const { return orientation_; }
    /// Sets the turn and rebuilds the body.
    void SetOrientation(Quaternion q) {
        orientation_ = q.Normalized();
        ShapeChanged();
    }

  private:
    Vector3 size_{1, 1, 1};
    Quaternion orientation_ = Quaternion::Identity();
};

/// A ball around `center`, scaled by the largest axis of the object's scale.
class SphereCollider : public ComponentT<SphereCollider, Collider> {
  public:
    /// Radius in the object's local units (0.5 by default).
    float radius() const { return radius_; }
    /// Sets the radius and rebuilds the body.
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
    /// Radius of the caps and the tube (0.5 by default).
    float radius() const { return radius_; }
    /// Length from tip to tip, caps included (2 by default).
    float height() const { return height_; }
    /// The local axis: 0 = X, 1 = Y, 2 = Z.
    int direction() const { return direction_; }
    /// Sets the shape and rebuilds the body.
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
    /// A hull (works on bodies) or the exact triangles (static colliders only).
    bool convex() const { return convex_; }
    /// Sets the kind and rebuilds the body.
    void SetConvex(bool c) {
        convex_ = c;
        ShapeChanged();
    }
    /// Vertex positions and triangle indices in the object's local space.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    /// Three indices per triangle into vertices(). Both references are valid until the next SetMesh.
    const std::vector<uint32_t>& indices() const { return indices_; }
    /// Replaces the mesh and rebuilds the body; a mesh that cannot make a shape is logged and skipped.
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
    /// A spring of strength 10 and damper 0.2 that rests at its start length.
    SpringJoint() { receivesUpdates_ = false; }
    /// Copies the settings; the connected body is remapped into a copied hierarchy.
    SpringJoint(const SpringJoint& o);
    /// Removes the spring from the world.
    ~SpringJoint() override;
    /// The other body; none ties the spring to the world at connectedAnchor.
    Ref<Rigidbody> connectedBody;
    /// Attachment point in this object's local space.
    Vector3 anchor;
    /// Attachment point in the connected body's local space (world space without a body).
    Vector3 connectedAnchor;
    /// Sets connectedAnchor at Start to where `anchor` is then, so the spring starts unstretched.
    bool autoConfigureConnectedAnchor = true;
    /// Force per unit of stretch outside [minDistance, maxDistance] (world units), force per unit of
    /// speed along the spring. All fields are read when the spring is made (Start and re-enable).
    float spring = 10, damper = 0.2f, minDistance = 0, maxDistance = 0;
    /// Above this force (newtons) the spring breaks and this component is destroyed.
    float breakForce = kInfinity;

    /// A copied joint connects to the copy of its connected body.
    void RemapReferences(const CloneMap& m) override;
    /// Makes the spring (needs the physics system).
    void Start() override;
    /// Makes the spring again after a disable / removes it.
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class EngineAccess;
    /// The world spring (index << 32 | generation), 0 when none.
    uint64_t jointId_ = 0;
};

}  // namespace eng
