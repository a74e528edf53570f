// The rigid-body component: designer fields kept here, live state read from and written to the world.
#include "engine/core/EngineAccess.h"
#include "engine/physics/glue/GlueHelpers.h"
#include "engine/physics/glue/PhysicsSystem.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {

phys::ForceMode ToWorld(ForceMode m) {
    switch (m) {
        case ForceMode::Force:
            return phys::ForceMode::Force;
        case ForceMode::Impulse:
            return phys::ForceMode::Impulse;
        case ForceMode::VelocityChange:
            return phys::ForceMode::VelocityChange;
        case ForceMode::Acceleration:
            return phys::ForceMode::Acceleration;
    }
    return phys::ForceMode::Force;
}

// The system and this body's world id after pending rebuilds; {nullptr, none} when there is none.
struct Live {
    PhysicsSystem* sys = nullptr;
    phys::BodyId id;
    explicit operator bool() const { return sys && !id.IsNone(); }
};

Live LiveBody(const Rigidbody& rb) {
    if (!rb.IsValid()) return {};
    PhysicsSystem* sys = PhysicsSystem::Of(rb.engine());
    if (!sys) return {};
    return {sys, sys->SyncedBodyOf(rb)};
}

// The system and id of a body that exists already (no rebuild): for setters, whose values are stored
// here and picked up by any later build anyway.
Live ExistingBody(const Rigidbody& rb) {
    if (!rb.IsValid() || EngineAccess::BodyId(rb) == 0) return {};
    PhysicsSystem* sys = PhysicsSystem::Of(rb.engine());
    if (!sys) return {};
    return {sys, sys->BodyOf(rb)};
}

}  // namespace

Rigidbody::Rigidbody(const Rigidbody& o)
    : ComponentT<Rigidbody>(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      interpolation_(o.interpolation_),
      ccd_(o.ccd_),
      constraints_(o.constraints_) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->MarkDirty(gameObject());
}

void Rigidbody::OnDisable() {
    if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->MarkDirty(gameObject());
}

void Rigidbody::SetMass(float m) {
    mass_ = m;
    if (Live b = ExistingBody(*this)) b.sys->world().SetMass(b.id, m);
}
void Rigidbody::SetDrag(float d) {
    drag_ = d;
    if (Live b = ExistingBody(*this)) b.sys->world().SetDrag(b.id, d);
}
void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = d;
    if (Live b = ExistingBody(*this)) b.sys->world().SetAngularDrag(b.id, d);
}
void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    if (Live b = ExistingBody(*this)) b.sys->world().SetUseGravity(b.id, on);
}
void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    // The record keeps the body kind, so the body is rebuilt (velocity is carried over).
    if (IsValid() && EngineAccess::EnableCalled(*this))
        if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->MarkDirty(gameObject());
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
    ccd_ = m;
    if (Live b = ExistingBody(*this))
        b.sys->world().SetCollisionDetection(b.id, m == CollisionDetectionMode::Discrete
                                                       ? phys::CollisionDetectionMode::Discrete
                                                       : phys::CollisionDetectionMode::Continuous);
}
void Rigidbody::SetConstraints(int c) {
    constraints_ = c;
    // The game's freeze flags start at bit 1, the world's at bit 0, in the same order.
    if (Live b = ExistingBody(*this)) b.sys->world().SetConstraints(b.id, static_cast<uint32_t>(c) >> 1);
}

Vector3 Rigidbody::velocity() const {
    Live b = LiveBody(*this);
    return b ? b.sys->world().GetVelocity(b.id) : Vector3{};
}
void Rigidbody::SetVelocity(Vector3 v) {
    if (Live b = LiveBody(*this)) b.sys->world().SetVelocity(b.id, v);
}
Vector3 Rigidbody::angularVelocity() const {
    Live b = LiveBody(*this);
    return b ? b.sys->world().GetAngularVelocity(b.id) : Vector3{};
}
void Rigidbody::SetAngularVelocity(Vector3 v) {
    if (Live b = LiveBody(*this)) b.sys->world().SetAngularVelocity(b.id, v);
}
Vector3 Rigidbody::position() const {
    if (Live b = LiveBody(*this)) return b.sys->world().GetPose(b.id).position;
    return gameObject().position();
}
Quaternion Rigidbody::rotation() const {
    if (Live b = LiveBody(*this)) return b.sys->world().GetPose(b.id).rotation;
    return gameObject().rotation();
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    if (Live b = LiveBody(*this)) b.sys->world().AddForce(b.id, f, ToWorld(mode));
}
void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) {
    if (Live b = LiveBody(*this)) b.sys->world().AddRelativeForce(b.id, f, ToWorld(mode));
}
void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    if (Live b = LiveBody(*this)) b.sys->world().AddTorque(b.id, t, ToWorld(mode));
}
void Rigidbody::AddForceAtPosition(Vector3 f, Vector3 worldPoint, ForceMode mode) {
    if (Live b = LiveBody(*this)) b.sys->world().AddForceAtPosition(b.id, f, worldPoint, ToWorld(mode));
}
// The push and its falloff are the world's (PhysicsWorld::AddExplosionForce in PhysicsWorldForces.cpp):
// from the centre lowered by upwardsModifier towards the centre of mass, scaled by 1 - distance / radius.
void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (Live b = LiveBody(*this))
        b.sys->world().AddExplosionForce(b.id, force, center, radius, upwardsModifier, ToWorld(mode));
}

void Rigidbody::MovePosition(Vector3 p) {
    if (!IsValid()) return;
    if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->MoveBody(*this, &p, nullptr);
}
void Rigidbody::MoveRotation(Quaternion q) {
    if (!IsValid()) return;
    if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->MoveBody(*this, nullptr, &q);
}

void Rigidbody::MovePositionAndRotation(Vector3 p, Quaternion q) {
    if (!IsValid()) return;
    if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->MoveBody(*this, &p, &q);
}

bool Rigidbody::IsSleeping() const {
    Live b = LiveBody(*this);
    return b ? b.sys->world().IsSleeping(b.id) : true;
}
void Rigidbody::Sleep() {
    if (Live b = LiveBody(*this)) b.sys->world().Sleep(b.id);
}
void Rigidbody::WakeUp() {
    if (Live b = LiveBody(*this)) b.sys->world().WakeUp(b.id);
}

}  // namespace eng
