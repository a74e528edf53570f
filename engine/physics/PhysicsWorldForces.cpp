// Forces, torques, explosions and springs.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/PhysicsLog.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace eng::phys {

using namespace physics;

namespace {

// Every component has to pass, because a single NaN or infinity handed to Bullet would spread from
// the velocity into the body's pose.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The dynamic body behind id, woken; null for invalid ids, non-dynamic bodies and non-finite input.
BodySlot* Pushable(PhysicsWorld::Impl& w, BodyId id, Vector3 v) {
    BodySlot* b = w.Body(id);
    if (!b || b->type != BodyType::Dynamic) return nullptr;
    if (!Finite(v)) {
        LogWarning("force is not finite");
        return nullptr;
    }
    // Waking comes after the checks, so rejected input leaves a sleeping body asleep. It is needed
    // because Bullet does not move a sleeping body, whatever force it has been given.
    w.Wake(*b);
    return b;
}

}  // namespace

// Forces are collected and integrated over the next step, while impulses change the velocity at
// once. The two mass-scaled modes multiply by the mass so that Bullet's division by it cancels
// out. With mass 2, an input of 10 and a 0.02 s step, the speed gained before drag is 0.1 for
// Force, 0.2 for Acceleration, 5 for Impulse and 10 for VelocityChange.
void PhysicsWorld::AddForce(BodyId id, Vector3 force, ForceMode mode) {
    BodySlot* b = Pushable(*impl_, id, force);
    if (!b) return;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            b->rb->applyCentralForce(f * b->mass);
            break;
        case ForceMode::Impulse:
            b->rb->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b->rb->applyCentralImpulse(f * b->mass);
            break;
    }
}

void PhysicsWorld::AddRelativeForce(BodyId id, Vector3 force, ForceMode mode) {
    const BodySlot* b = impl_->Body(id);
    if (!b) return;
    // A force is a direction, so only the rotation of the frame is applied, not its translation.
    // AddForce then does the checks for a dynamic body and finite input, and the waking.
    AddForce(id, FromBt(impl_->Frame(*b).getBasis() * ToBt(force)), mode);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, Vector3 force, Vector3 position, ForceMode mode) {
    BodySlot* b = Pushable(*impl_, id, force);
    if (!b || !Finite(position)) return;
    btVector3 f = ToBt(force);
    // Bullet wants the lever arm from the centre of mass in world axes, not the world position.
    // With the centre at (0, 1, 0), position (1, 1, 0) gives the arm (1, 0, 0), and a force of (0,
    // 0, -3) there adds a torque of (0, 3, 0).
    btVector3 r = ToBt(position) - b->rb->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->rb->applyForce(f, r);
            break;
        case ForceMode::Acceleration:
            // Scaling by mass makes the linear part independent of mass. The spin still depends on
            // the inertia, here and in VelocityChange.
            b->rb->applyForce(f * b->mass, r);
            break;
        case ForceMode::Impulse:
            b->rb->applyImpulse(f, r);
            break;
        case ForceMode::VelocityChange:
            b->rb->applyImpulse(f * b->mass, r);
            break;
    }
}

void PhysicsWorld::AddTorque(BodyId id, Vector3 torque, ForceMode mode) {
    BodySlot* b = Pushable(*impl_, id, torque);
    if (!b) return;
    btVector3 t = ToBt(torque);
    // Bullet's local inertia is diagonal in the rigid body's own transform, so this basis is used
    // and not the one from Frame().
    const btMatrix3x3& basis = b->rb->getWorldTransform().getBasis();
    // World-space inertia times a vector, for the modes that scale by inertia.
    auto inertiaTimes = [&](const btVector3& v) {
        // The vector is rotated into the body's axes, scaled there per axis by the diagonal
        // inertia, and rotated back to world axes.
        btVector3 local = basis.transpose() * v;
        return basis * (local * b->rb->getLocalInertia());
    };
    switch (mode) {
        case ForceMode::Force:
            b->rb->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            b->rb->applyTorque(inertiaTimes(t));
            break;
        case ForceMode::Impulse:
            b->rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // The velocity is written directly, so no inertia is involved. Bullet's torque calls
            // apply the angular factor themselves but this path does not go through them, so it
            // multiplies by the factor here to keep locked axes still.
            b->rb->setAngularVelocity(b->rb->getAngularVelocity() + t * b->rb->getAngularFactor());
            break;
    }
}

void PhysicsWorld::AddRelativeTorque(BodyId id, Vector3 torque, ForceMode mode) {
    const BodySlot* b = impl_->Body(id);
    if (!b) return;
    AddTorque(id, FromBt(impl_->Frame(*b).getBasis() * ToBt(torque)), mode);
}

// Explosion: the push runs from the explosion centre lowered by upwardsModifier along Y to the body's
// centre of mass. Its size falls off linearly with the distance d from the (unlowered) centre to the
// centre of mass: force * (1 - d / radius), nothing at or beyond radius; radius 0 means no falloff.
// A centre of mass sitting on the lowered centre is pushed straight up. The push acts at the centre of
// mass and is interpreted with `mode` like AddForce.
void PhysicsWorld::AddExplosionForce(BodyId id, float force, Vector3 center, float radius,
                                     float upwardsModifier, ForceMode mode) {
    BodySlot* b = impl_->Body(id);
    if (!b || b->type != BodyType::Dynamic) return;
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
        !Finite(center)) {
        LogWarning("explosion parameters are not finite");
        return;
    }
    Vector3 com = FromBt(b->rb->getCenterOfMassPosition());
    float distance = Vector3::Distance(com, center);
    float scale = 1.0f;
    if (radius > 0) {
        // Returning here, before AddForce, also means that a body out of reach is not woken.
        if (distance >= radius) return;
        scale = 1.0f - distance / radius;
    }
    // Only the direction uses the lowered centre. With force 100, radius 10, the centre at the
    // origin, upwardsModifier 8 and the centre of mass at (6, 0, 0), the distance is 6 and the
    // scale 0.4. The direction from (0, -8, 0) is (0.6, 0.8, 0), so the push is (24, 32, 0).
    Vector3 from = center - Vector3::Up() * upwardsModifier;
    Vector3 dir = (com - from).Normalized();
    if (dir.SqrMagnitude() == 0) dir = Vector3::Up();
    AddForce(id, dir * (force * scale), mode);
}

// ---- Springs ----

SpringId PhysicsWorld::CreateSpring(const SpringDesc& desc) {
    Impl& w = *impl_;
    BodySlot* a = w.Body(desc.bodyA);
    BodySlot* b = desc.bodyB.IsNone() ? nullptr : w.Body(desc.bodyB);
    // All checks run before the insert, so a refused spring leaves no slot behind. A none body B
    // is allowed and ties body A to a fixed world point.
    if (!a || (!desc.bodyB.IsNone() && !b) || desc.bodyA == desc.bodyB) {
        LogWarning("spring needs a valid body A and either no body B or a different valid one");
        return {};
    }
    uint32_t slot = w.springs.Insert({}).index;
    SpringSlot& s = w.springs[slot];
    s.desc = desc;
    s.desc.spring = std::max(0.0f, desc.spring);
    s.desc.damper = std::max(0.0f, desc.damper);
    // The range is kept ordered by raising the maximum: a minimum of 2 with a maximum of 1 is
    // stored as 2 to 2.
    s.desc.maxDistance = std::max(desc.minDistance, desc.maxDistance);
    // Each attached body lists the slot index, so its springs can be found from the body.
    a->springs.push_back(slot);
    if (b) {
        b->springs.push_back(slot);
        if (!desc.enableCollision) {
            // Each Bullet object keeps its own ignore list, so the pair is entered on both sides.
            a->rb->setIgnoreCollisionCheck(b->rb.get(), true);
            b->rb->setIgnoreCollisionCheck(a->rb.get(), true);
        }
    }
    return {slot, w.springs.IdAt(slot).generation};
}

void PhysicsWorld::DestroySpring(SpringId id) {
    // The full id is checked before the bare index is used. Otherwise a stale id could free a
    // newer spring that has taken over the slot.
    if (impl_->Spring(id)) impl_->FreeSpring(id.index);
}

bool PhysicsWorld::IsValid(SpringId id) const {
    return impl_->Spring(id) != nullptr;
}

void PhysicsWorld::SetSpringParameters(SpringId id, float spring, float damper, float minDistance,
                                       float maxDistance) {
    SpringSlot* s = impl_->Spring(id);
    if (!s) return;
    // These are the same clamps as in CreateSpring, so stored springs keep non-negative
    // coefficients and an ordered range.
    s->desc.spring = std::max(0.0f, spring);
    s->desc.damper = std::max(0.0f, damper);
    s->desc.minDistance = minDistance;
    s->desc.maxDistance = std::max(minDistance, maxDistance);
    // Sleeping bodies would not react to the new values. A spring tied to the world has no body B,
    // and the null check skips it.
    for (BodyId body : {s->desc.bodyA, s->desc.bodyB})
        if (BodySlot* b = impl_->Body(body)) impl_->Wake(*b);
}

float PhysicsWorld::GetSpringLength(SpringId id) const {
    const SpringSlot* s = impl_->Spring(id);
    if (!s) return 0;
    const BodySlot* a = impl_->Body(s->desc.bodyA);
    const BodySlot* b = impl_->Body(s->desc.bodyB);
    if (!a) return 0;
    btVector3 pa = impl_->Frame(*a) * ToBt(s->desc.anchorA);
    // Anchors are given in the body's frame, but without a body B its anchor is already a world
    // position.
    btVector3 pb = b ? impl_->Frame(*b) * ToBt(s->desc.anchorB) : ToBt(s->desc.anchorB);
    return (pb - pa).length();
}

}  // namespace eng::phys
