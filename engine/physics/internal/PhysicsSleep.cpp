// Sleeping body by body: still bodies are pinned (held with zero inverse mass) even while their island
// is awake, and woken again by whatever could move them.
#include <algorithm>
#include <cmath>

#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace eng::phys {

using namespace physics;

namespace {

// A dynamic body moving this fast (as a multiple of the still thresholds) wakes a pinned body whose
// bounds it reaches: it is about to hit it, push it, or slide off it.
constexpr float kWakeSpeedFactor = 2.0f;
// A kinematic body (a belt, a door, a paddle) moving faster than this wakes what it touches.
constexpr float kKinematicWakeSpeed = 0.05f;

}  // namespace

void PhysicsWorld::Impl::RefreshSleepThresholds() {
    const float jitter = gravity.length() * fixedStep;
    sleepLinear = std::max(0.8f, 0.25f * jitter);
    sleepAngular = std::max(1.0f, 0.3f * jitter);
    // Motion under gravity runs on a clock of sqrt(length / g): the 2 s of stillness earth's gravity
    // asks for shrink under stronger gravity (1 s at the game's -100), never below 1 s.
    const float g = std::max(gravity.length(), 1e-3f);
    sleepTime = std::clamp(2.0f * std::sqrt(9.81f / g), 1.0f, 2.0f);
    bodies.ForEach([&](SlotId, BodySlot& b) { ApplySleepThresholds(b); });
}

void PhysicsWorld::Impl::ApplySleepThresholds(BodySlot& b) const {
    if (b.rb) b.rb->setSleepingThresholds(sleepLinear, sleepAngular);
}

void PhysicsWorld::Impl::Wake(BodySlot& b) {
    if (b.type == BodyType::Static || !b.rb) return;
    if (b.pinned) {
        ApplyMassAndKind(b);  // gives the mass back and clears the pin
        if (b.useGravity) b.rb->setGravity(gravity);
    }
    b.rb->activate(true);
}

void PhysicsWorld::Impl::KeepAwake(BodySlot& b) {
    if (b.type != BodyType::Dynamic || !b.rb) return;
    Wake(b);
    b.rb->setDeactivationTime(0);  // neither the island nor the per-body rule counts it as still
}

void PhysicsWorld::Impl::Pin(BodySlot& b) {
    if (b.pinned || b.type != BodyType::Dynamic || !b.rb) return;
    btRigidBody& rb = *b.rb;
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.clearForces();
    rb.setMassProps(0, btVector3(0, 0, 0));  // also flags it static, so it no longer joins islands
    rb.updateInertiaTensor();
    rb.forceActivationState(ISLAND_SLEEPING);
    b.pinned = true;
    b.previous = Frame(b);  // interpolation of a sleeping body shows exactly where it rests
    b.preLinear = b.preAngular = btVector3(0, 0, 0);
}

void PhysicsWorld::Impl::WakeTouching(const BodySlot& b) {
    if (tearingDown || !b.rb || !b.rb->getBroadphaseHandle()) return;
    struct Waker : btBroadphaseAabbCallback {
        PhysicsWorld::Impl* w;
        const btCollisionObject* self;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (o == self) return true;
            BodySlot* other = w->SlotOf(o);
            if (other && other->type == BodyType::Dynamic && !o->isActive()) w->Wake(*other);
            return true;
        }
    } waker;
    waker.w = this;
    waker.self = b.rb.get();
    btVector3 mn, mx;
    b.rb->getAabb(mn, mx);
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    world.getBroadphase()->aabbTest(mn - margin, mx + margin, waker);
}

BodySlot* PhysicsWorld::Impl::SlotOf(const btCollisionObject* o) {
    int slot = o->getUserIndex();
    if (slot < 0 || o->getUserIndex2() >= 0) return nullptr;  // triggers and foreign objects
    const auto index = static_cast<uint32_t>(slot);
    if (!bodies.IsLive(index)) return nullptr;
    BodySlot& b = bodies[index];
    return b.rb.get() == o ? &b : nullptr;
}

void PhysicsWorld::Impl::WakeForPair(const btCollisionObject* a, const btCollisionObject* b) {
    BodySlot* sa = SlotOf(a);
    BodySlot* sb = SlotOf(b);
    if (!sa || !sb || sa->pinned == sb->pinned) return;
    BodySlot& pinned = sa->pinned ? *sa : *sb;
    const BodySlot& other = sa->pinned ? *sb : *sa;
    if (other.type == BodyType::Static) return;
    const btRigidBody& o = *other.rb;
    const float limit =
        other.type == BodyType::Kinematic ? kKinematicWakeSpeed : kWakeSpeedFactor * sleepLinear;
    const float angularLimit =
        other.type == BodyType::Kinematic ? kKinematicWakeSpeed : kWakeSpeedFactor * sleepAngular;
    if (o.getLinearVelocity().length2() > limit * limit ||
        o.getAngularVelocity().length2() > angularLimit * angularLimit)
        Wake(pinned);
}

void PhysicsWorld::Impl::UpdateSleep() {
    // Bodies that kept still for the sleep time, or whose island Bullet put to sleep.
    bodies.ForEach([&](SlotId, BodySlot& b) {
        if (b.pinned || b.type != BodyType::Dynamic) return;
        const int state = b.rb->getActivationState();
        if (state == DISABLE_DEACTIVATION) return;
        if (state == ISLAND_SLEEPING || b.rb->getDeactivationTime() > sleepTime) Pin(b);
    });
}

}  // namespace eng::phys
