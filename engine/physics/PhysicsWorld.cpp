/*
 * Implements the public physics world on top of Bullet, with bodies, colliders and springs held in
 * slot tables inside Impl. Calls taking an id resolve it to a slot first; a stale id makes setters
 * do nothing and getters return a neutral value. Setters store the requested value in the slot,
 * pass it on to the Bullet object, and wake the body where the change could affect its motion.
 * Changes to a body's colliders go through Rebuild, while changes of kind or layer take the body
 * out of the Bullet world and add it again. Poses at this boundary are those of the body's own
 * frame, whereas Bullet works with the centre of mass, so comLocal converts between them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/PhysicsLog.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace eng::phys {

using namespace physics;

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl type to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

// ---- Bodies ----

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    Impl& w = *impl_;
    uint32_t slot = w.bodies.Insert({}).index;
    BodySlot& b = w.bodies[slot];
    b.type = desc.type;
    b.ccd = desc.collisionDetection;
    b.useGravity = desc.useGravity;
    b.hasTarget = false;
    b.constraints = desc.constraints;
    // A NaN or infinite mass becomes 1, and zero or negative masses become 1e-4, so a later
    // division by mass stays finite.
    b.mass = std::isfinite(desc.mass) ? std::max(desc.mass, 1e-4f) : 1.0f;
    // With 0.0f as the first argument, std::max also turns a NaN drag into 0, since the comparison
    // with NaN is false.
    b.drag = std::max(0.0f, desc.drag);
    b.angularDrag = std::max(0.0f, desc.angularDrag);
    b.userValue = desc.userValue;
    // The only place the described pose is stored, so it must be set before Rebuild. It also makes
    // interpolation start at the spawn pose instead of the origin.
    b.previous = ToBt(desc.position, desc.rotation);
    // The result is ignored on purpose of the flow here: a collider that yields no slot does not
    // stop the body from being created.
    for (const ColliderDesc& c : desc.colliders) w.BuildCollider(slot, c);
    w.Rebuild(slot);
    // These setters need b.rb, so they come after Rebuild.
    b.rb->setFriction(desc.friction);
    b.rb->setRestitution(desc.restitution);
    b.rb->setRollingFriction(0);
    return w.BodyHandle(slot);
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Impl& w = *impl_;
    BodySlot* b = w.Body(id);
    // Springs go first, while the body is still intact. The loop takes the last entry each time
    // and relies on FreeSpring removing it from this list; otherwise it would not end.
    if (!b) return;
    while (!b->springs.empty()) w.FreeSpring(b->springs.back());
    // Bullet's world keeps raw pointers to its objects, so the body must leave it before rb is
    // deleted. The shapes follow after rb, which points at them.
    w.RemoveFromWorld(*b);
    b->rb.reset();
    b->compound.reset();
    b->empty.reset();
    for (ColliderId c : b->colliders)
        if (w.Collider(c)) w.FreeCollider(c.index);
    b->colliders.clear();
    b->solid.clear();
    b->triggers.clear();
    // The slot is released last because everything above still works through b.
    w.bodies.Erase({id.index, id.generation});
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return impl_->Body(id) != nullptr;
}
size_t PhysicsWorld::BodyCount() const {
    return impl_->bodies.size();
}

size_t PhysicsWorld::AwakeBodyCount() const {
    size_t awake = 0;
    impl_->bodies.ForEach([&](SlotId, const BodySlot& b) {
        // Only a fully sleeping island counts as asleep; a body that merely wants to deactivate is
        // still counted as awake.
        if (b.type == BodyType::Dynamic && !b.pinned && b.rb->getActivationState() != ISLAND_SLEEPING)
            ++awake;
    });
    return awake;
}

// A stale id reads as Static, so use IsValid to tell the two apart.
BodyType PhysicsWorld::GetType(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? b->type : BodyType::Static;
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    Impl& w = *impl_;
    BodySlot* b = w.Body(id);
    if (!b || b->type == BodyType::Static) return;
    BodyType want = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (b->type == want) return;
    // The body is out of the world while its mass and kind change, so that it enters again as the
    // new type.
    w.RemoveFromWorld(*b);
    b->type = want;
    // Drops a MoveKinematic target from before the switch, so it cannot apply when the body
    // becomes kinematic again.
    b->hasTarget = false;
    w.ApplyMassAndKind(*b);
    // Forced because setActivationState leaves a DISABLE_DEACTIVATION state in place, which would
    // keep the now dynamic body from ever falling asleep.
    if (!kinematic) b->rb->forceActivationState(ACTIVE_TAG);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms; making
    // them equal avoids a false velocity from an old pose.
    b->rb->setInterpolationWorldTransform(b->rb->getWorldTransform());
    w.AddToWorld(*b);
    impl_->Wake(*b);
}

uint64_t PhysicsWorld::GetUserValue(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? b->userValue : 0;
}
void PhysicsWorld::SetUserValue(BodyId id, uint64_t value) {
    if (BodySlot* b = impl_->Body(id)) b->userValue = value;
}

// ---- Colliders ----

ColliderId PhysicsWorld::AddCollider(BodyId body, const ColliderDesc& desc) {
    Impl& w = *impl_;
    // Once the handle is known to be valid, body.index can be used directly as the slot number.
    if (!w.Body(body)) return {};
    uint32_t slot = w.BuildCollider(body.index, desc);
    // No collider was built, so the body needs neither a rebuild nor a wake.
    if (slot == kNoSlot) return {};
    w.Rebuild(body.index);
    w.Wake(w.bodies[body.index]);
    return w.ColliderHandle(slot);
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    Impl& w = *impl_;
    ColliderSlot* c = w.Collider(id);
    if (!c) return;
    // Copied out because c's slot is freed before Rebuild needs the body index.
    uint32_t body = c->body;
    BodySlot& b = w.bodies[body];
    // The shape stays alive through the rebuild, which stops the body and compound from using it.
    std::unique_ptr<btCollisionShape> shape = std::move(c->shape);
    std::unique_ptr<btTriangleMesh> mesh = std::move(c->mesh);
    // A broadphase handle exists only while the object is in the Bullet world, so this skips
    // triggers that were not added.
    if (c->trigger && c->trigger->getBroadphaseHandle()) w.world.removeCollisionObject(c->trigger.get());
    // triggers holds bare slot indices and colliders holds full handles. Both entries go before
    // the slot is freed, so Rebuild does not meet a dead collider.
    b.triggers.erase(std::remove(b.triggers.begin(), b.triggers.end(), id.index), b.triggers.end());
    b.colliders.erase(std::remove(b.colliders.begin(), b.colliders.end(), id), b.colliders.end());
    w.FreeCollider(id.index);
    w.Rebuild(body);
    w.Wake(b);
}

bool PhysicsWorld::IsValid(ColliderId id) const {
    return impl_->Collider(id) != nullptr;
}
BodyId PhysicsWorld::GetBody(ColliderId id) const {
    const ColliderSlot* c = impl_->Collider(id);
    return c ? impl_->BodyHandle(c->body) : BodyId{};
}
// The span views the body's own vector. AddCollider, RemoveCollider and DestroyBody can invalidate
// it, so copy the ids before removing colliders in a loop.
std::span<const ColliderId> PhysicsWorld::GetColliders(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? std::span<const ColliderId>(b->colliders) : std::span<const ColliderId>();
}
uint64_t PhysicsWorld::GetColliderUserValue(ColliderId id) const {
    const ColliderSlot* c = impl_->Collider(id);
    return c ? c->desc.userValue : 0;
}
void PhysicsWorld::SetColliderUserValue(ColliderId id, uint64_t value) {
    if (ColliderSlot* c = impl_->Collider(id)) c->desc.userValue = value;
}
int PhysicsWorld::GetColliderLayer(ColliderId id) const {
    const ColliderSlot* c = impl_->Collider(id);
    return c ? c->desc.layer : 0;
}
bool PhysicsWorld::IsTrigger(ColliderId id) const {
    const ColliderSlot* c = impl_->Collider(id);
    return c && c->desc.isTrigger;
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    Impl& w = *impl_;
    ColliderSlot* c = w.Collider(id);
    if (!c || c->desc.layer == layer) return;
    if (layer < 0 || layer > 31) {
        LogWarning("collider layer %d is outside 0..31", layer);
        return;
    }
    c->desc.layer = layer;
    // The shape carries a copy of the layer in its user index; it must change together with
    // desc.layer.
    c->shape->setUserIndex(layer);
    BodySlot& b = w.bodies[c->body];
    // Re-adding refreshes the broadphase pairs under the new filter.
    w.RemoveFromWorld(b);
    // The filter is updated while the body is out of the world, so that adding it again uses the
    // new one.
    w.UpdateFilter(b);
    w.AddToWorld(b);
    w.Wake(b);
}

void PhysicsWorld::SetColliderLocalPose(ColliderId id, Vector3 localPosition, Quaternion localRotation,
                                        Vector3 scale) {
    Impl& w = *impl_;
    ColliderSlot* c = w.Collider(id);
    if (!c) return;
    // Only a scale change needs a new shape; a plain move or turn keeps the current one and just
    // rebuilds the body.
    bool rescale = !(c->desc.scale == scale);
    c->desc.localPosition = localPosition;
    c->desc.localRotation = localRotation.Normalized();
    // Declared outside the branch so that the replaced shape and mesh outlive Rebuild, until which
    // the body may still point at them.
    std::unique_ptr<btCollisionShape> oldShape;
    std::unique_ptr<btTriangleMesh> oldMesh;
    if (rescale) {
        BuiltShape built = ShapeFactory::Build(c->desc.shape, scale);
        if (!built.shape) return;  // logged; keep the old scale
        c->desc.scale = scale;
        oldShape = std::move(c->shape);
        oldMesh = std::move(c->mesh);
        c->shape = std::move(built.shape);
        c->mesh = std::move(built.mesh);
        c->volume = built.volume;
        // A fresh Bullet shape has no user data, so the world pointer and the layer must be set
        // again.
        c->shape->setUserPointer(impl_.get());
        c->shape->setUserIndex(c->desc.layer);
        if (c->trigger) {
            // The trigger leaves the world before its shape is swapped, so the broadphase does not
            // keep bounds of the old size.
            if (c->trigger->getBroadphaseHandle()) w.world.removeCollisionObject(c->trigger.get());
            c->trigger->setCollisionShape(c->shape.get());
            // Rebuild below re-adds every trigger of the body.
            BodySlot& b = w.bodies[c->body];
            b.triggers.erase(std::remove(b.triggers.begin(), b.triggers.end(), id.index), b.triggers.end());
        }
    }
    w.Rebuild(c->body);
    w.Wake(w.bodies[c->body]);
}

// ---- Pose and motion ----

Pose PhysicsWorld::GetPose(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    if (!b) return {};
    btTransform t = impl_->Frame(*b);
    return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}

void PhysicsWorld::SetPose(BodyId id, const Pose& pose) {
    Impl& w = *impl_;
    BodySlot* b = w.Body(id);
    if (!b) return;
    btTransform frame = ToBt(pose.position, pose.rotation);
    // Turns the body frame into the centre of mass pose Bullet expects. An unrotated body at (0,
    // 5, 0) whose centre lies at (0, 1, 0) in its frame gives (0, 6, 0).
    btTransform com = frame * b->comLocal;
    b->rb->setWorldTransform(com);
    // Without this, Bullet would read the jump of a kinematic body as motion and give it a large
    // velocity.
    b->rb->setInterpolationWorldTransform(com);
    // Start and end of the interpolation now coincide, so a teleport shows at once instead of as a
    // slide from the old place.
    b->previous = frame;
    b->hasTarget = false;
    // Refreshes the broadphase bounds now, so that queries made before the next step find the body
    // at its new place.
    w.world.updateSingleAabb(b->rb.get());
    w.SyncTriggers(*b);
    if (b->type != BodyType::Static) impl_->Wake(*b);
}

// Blends from `previous` to the current frame, lerp for position and slerp for rotation. With x
// going from 2 to 4, alpha 0.25 gives 2.5; alpha outside 0..1 is clamped, so the pose is not
// extrapolated.
Pose PhysicsWorld::GetInterpolatedPose(BodyId id, float alpha) const {
    const BodySlot* b = impl_->Body(id);
    if (!b) return {};
    btTransform cur = impl_->Frame(*b);
    float a = std::clamp(alpha, 0.0f, 1.0f);
    btVector3 p = b->previous.getOrigin().lerp(cur.getOrigin(), a);
    btQuaternion q = b->previous.getRotation().slerp(cur.getRotation(), a);
    return {FromBt(p), FromBt(q.normalized())};
}

// For a kinematic body this only records the target: GetPose is unchanged on return, and a second
// call replaces the first. Other types are teleported through SetPose.
void PhysicsWorld::MoveKinematic(BodyId id, const Pose& target) {
    BodySlot* b = impl_->Body(id);
    if (!b) return;
    if (b->type != BodyType::Kinematic) {
        SetPose(id, target);
        return;
    }
    b->target = ToBt(target.position, target.rotation);
    b->hasTarget = true;
}

Vector3 PhysicsWorld::GetCenterOfMass(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? FromBt(b->rb->getCenterOfMassPosition()) : Vector3{};
}
Vector3 PhysicsWorld::GetVelocity(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? FromBt(b->rb->getLinearVelocity()) : Vector3{};
}
void PhysicsWorld::SetVelocity(BodyId id, Vector3 v) {
    BodySlot* b = impl_->Body(id);
    // Static and kinematic bodies ignore a set velocity, since it does not drive them.
    if (!b || b->type != BodyType::Dynamic) return;
    b->rb->setLinearVelocity(ToBt(v));
    // Bullet does not integrate a sleeping body, so without the wake the new velocity would have
    // no visible effect.
    impl_->Wake(*b);
}
Vector3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? FromBt(b->rb->getAngularVelocity()) : Vector3{};
}
void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 v) {
    BodySlot* b = impl_->Body(id);
    if (!b || b->type != BodyType::Dynamic) return;
    b->rb->setAngularVelocity(ToBt(v));
    impl_->Wake(*b);
}

// ---- Body properties ----

float PhysicsWorld::GetMass(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? b->mass : 0;
}
void PhysicsWorld::SetMass(BodyId id, float mass) {
    BodySlot* b = impl_->Body(id);
    if (!b) return;
    // Unlike CreateBody, which falls back to 1, a non-finite value here leaves the old mass in
    // place.
    if (!std::isfinite(mass)) {
        LogWarning("mass is not finite");
        return;
    }
    b->mass = std::max(mass, 1e-4f);
    if (b->type == BodyType::Dynamic) {
        // Inertia grows in proportion to mass for a fixed shape, so scaling the stored per-mass
        // value avoids a rebuild: 0.2 per unit at mass 5 gives 1.
        b->rb->setMassProps(b->mass, b->inertiaPerMass * b->mass);
        // Bullet caches the inverse inertia in world space; it must be recomputed after the mass
        // changes.
        b->rb->updateInertiaTensor();
        impl_->Wake(*b);
    }
}
float PhysicsWorld::GetDrag(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? b->drag : 0;
}
void PhysicsWorld::SetDrag(BodyId id, float drag) {
    BodySlot* b = impl_->Body(id);
    if (!b) return;
    b->drag = std::max(0.0f, drag);
    // Damping depends on the step length: drag 2 with a step of 0.02 keeps 1 / 1.04, about 0.96,
    // of the velocity. The fixed step stands in while dampingStep is not positive.
    impl_->ApplyDamping(*b, impl_->dampingStep > 0 ? impl_->dampingStep : impl_->fixedStep);
}
float PhysicsWorld::GetAngularDrag(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? b->angularDrag : 0;
}
void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
    BodySlot* b = impl_->Body(id);
    if (!b) return;
    b->angularDrag = std::max(0.0f, drag);
    impl_->ApplyDamping(*b, impl_->dampingStep > 0 ? impl_->dampingStep : impl_->fixedStep);
}
bool PhysicsWorld::GetUseGravity(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b && b->useGravity;
}
void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
    BodySlot* b = impl_->Body(id);
    if (!b || b->useGravity == use) return;
    b->useGravity = use;
    // The flag matters beyond this call: Bullet gives world gravity to dynamic bodies whenever
    // they are added or the world's gravity changes, unless it is set.
    int flags = b->rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    b->rb->setFlags(use ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
    if (b->type == BodyType::Dynamic) {
        // The flag alone does not alter the gravity already stored in the body, so that is set
        // explicitly.
        b->rb->setGravity(use ? impl_->gravity : btVector3(0, 0, 0));
        impl_->Wake(*b);
    }
}
CollisionDetectionMode PhysicsWorld::GetCollisionDetection(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? b->ccd : CollisionDetectionMode::Discrete;
}
void PhysicsWorld::SetCollisionDetection(BodyId id, CollisionDetectionMode mode) {
    BodySlot* b = impl_->Body(id);
    if (!b) return;
    b->ccd = mode;
    impl_->ApplyCcd(*b);
}
uint32_t PhysicsWorld::GetConstraints(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? b->constraints : 0;
}
void PhysicsWorld::SetConstraints(BodyId id, uint32_t flags) {
    BodySlot* b = impl_->Body(id);
    if (!b) return;
    b->constraints = flags;
    impl_->ApplyFactors(*b);
    // Frozen axes also stop their current motion.
    btVector3 lf = b->rb->getLinearFactor(), af = b->rb->getAngularFactor();
    // Must follow ApplyFactors. Vectors multiply per component, so velocity (3, 4, 0) with a
    // linear factor of (0, 1, 1) becomes (0, 4, 0).
    b->rb->setLinearVelocity(b->rb->getLinearVelocity() * lf);
    b->rb->setAngularVelocity(b->rb->getAngularVelocity() * af);
}
float PhysicsWorld::GetFriction(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? b->rb->getFriction() : 0;
}
void PhysicsWorld::SetFriction(BodyId id, float friction) {
    if (BodySlot* b = impl_->Body(id)) b->rb->setFriction(std::max(0.0f, friction));
}
float PhysicsWorld::GetRestitution(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b ? b->rb->getRestitution() : 0;
}
void PhysicsWorld::SetRestitution(BodyId id, float restitution) {
    if (BodySlot* b = impl_->Body(id)) b->rb->setRestitution(std::clamp(restitution, 0.0f, 1.0f));
}
bool PhysicsWorld::IsSleeping(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    // Stale ids and static bodies report as sleeping, so callers can skip them as not moving.
    if (!b || b->type == BodyType::Static) return true;
    return b->rb->getActivationState() == ISLAND_SLEEPING;
}
void PhysicsWorld::Sleep(BodyId id) {
    BodySlot* b = impl_->Body(id);
    if (!b || b->type != BodyType::Dynamic) return;
    impl_->Pin(*b);
}
void PhysicsWorld::SetReportsContacts(BodyId id, bool on) {
    if (BodySlot* b = impl_->Body(id)) b->reportsContacts = on;
}
bool PhysicsWorld::GetReportsContacts(BodyId id) const {
    const BodySlot* b = impl_->Body(id);
    return b && b->reportsContacts;
}
void PhysicsWorld::WakeUp(BodyId id) {
    BodySlot* b = impl_->Body(id);
    if (b && b->type != BodyType::Static) impl_->Wake(*b);
}

// ---- Layers ----

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        LogWarning("layer pair (%d, %d) is outside 0..31", a, b);
        return;
    }
    Impl& w = *impl_;
    // An unchanged pair returns early, which spares the refresh of every filter below.
    if (w.LayersCollide(a, b) == collide) return;
    // Row r holds one bit per layer it collides with. Both halves are written to keep the matrix
    // symmetric: for layers 3 and 5, bit 5 of row 3 and bit 3 of row 5. The unsigned 1u keeps the
    // shift valid for layer 31.
    auto set = [&](int r, int c) {
        if (collide)
            w.layerRows[r] |= 1u << c;
        else
            w.layerRows[r] &= ~(1u << c);
    };
    set(a, b);
    set(b, a);
    w.RefreshAllFilters();
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return impl_->LayersCollide(a, b);
}

// ---- World settings ----

Vector3 PhysicsWorld::GetGravity() const {
    return FromBt(impl_->gravity);
}
void PhysicsWorld::SetGravity(Vector3 g) {
    Impl& w = *impl_;
    w.gravity = ToBt(g);
    // Bullet keeps its own copy, which it hands to bodies added later.
    w.world.setGravity(w.gravity);
    w.RefreshSleepThresholds();
    // Bullet only updates awake bodies; set every dynamic body and wake it so the change is felt.
    w.bodies.ForEach([&](SlotId, BodySlot& b) {
        if (b.type != BodyType::Dynamic) return;
        // Bodies with gravity switched off keep their zero gravity but are still woken.
        if (b.useGravity) b.rb->setGravity(w.gravity);
        w.Wake(b);
    });
}
float PhysicsWorld::GetFixedStep() const {
    return impl_->fixedStep;
}
void PhysicsWorld::SetFixedStep(float dt) {
    // Written as !(dt > 0) so that NaN is rejected along with zero and negatives; infinity needs
    // the second test.
    if (!(dt > 0) || !std::isfinite(dt)) {
        LogWarning("fixed step %f must be positive", static_cast<double>(dt));
        return;
    }
    if (impl_->fixedStep == dt) return;
    impl_->fixedStep = dt;
    impl_->RefreshSleepThresholds();
}
int PhysicsWorld::GetSolverIterations() const {
    return impl_->world.getSolverInfo().m_numIterations;
}
void PhysicsWorld::SetSolverIterations(int n) {
    // The count lives only in Bullet's solver info, where the getter reads it back; values below 1
    // become 1.
    impl_->world.getSolverInfo().m_numIterations = std::max(1, n);
}

// A view of the world's own vector, not a copy, so it must not be kept once that vector changes.
// Each event's firstPoint and pointCount select a range in ContactPoints.
std::span<const ContactEvent> PhysicsWorld::ContactEvents() const {
    return impl_->contactEvents;
}
std::span<const ContactPoint> PhysicsWorld::ContactPoints() const {
    return impl_->contactPoints;
}
std::span<const TriggerEvent> PhysicsWorld::TriggerEvents() const {
    return impl_->triggerEvents;
}
std::span<const SpringBreakEvent> PhysicsWorld::SpringBreakEvents() const {
    return impl_->springBreaks;
}

PhysicsMemoryStats PhysicsWorld::MemoryStats() const {
    const Impl& w = *impl_;
    PhysicsMemoryStats s;
    s.bodies = w.bodies.size();
    s.colliders = w.colliders.size();
    s.springs = w.springs.size();
    // sizeof(Impl) covers the containers themselves; the lines below add their heap storage, by
    // capacity rather than size, because reserved but unused room is held too.
    size_t bytes = sizeof(Impl);
    bytes += w.bodies.CapacityBytes() + w.colliders.CapacityBytes() + w.springs.CapacityBytes();
    w.bodies.ForEach([&](SlotId, const BodySlot& b) {
        bytes += b.colliders.capacity() * sizeof(ColliderId);
        bytes += (b.solid.capacity() + b.triggers.capacity() + b.springs.capacity()) * sizeof(uint32_t);
    });
    w.colliders.ForEach([&](SlotId, const ColliderSlot& c) {
        bytes += c.desc.shape.points.capacity() * sizeof(Vector3) +
                 c.desc.shape.indices.capacity() * sizeof(uint32_t);
    });
    bytes += w.contactPairs.Bytes() + w.triggerPairs.Bytes();
    bytes +=
        w.contactEvents.capacity() * sizeof(ContactEvent) + w.triggerEvents.capacity() * sizeof(TriggerEvent);
    bytes += (w.contactPoints.capacity() + w.scratchPoints.capacity()) * sizeof(ContactPoint);
    bytes += (w.scratchRefs.capacity() + w.scratchRefsSorted.capacity()) * sizeof(Impl::PointRef) +
             w.scratchKeys.capacity() * sizeof(uint64_t);
    bytes += w.scratchGroupStart.capacity() * sizeof(uint32_t);
    s.engineBytes = bytes;
    return s;
}

}  // namespace eng::phys
