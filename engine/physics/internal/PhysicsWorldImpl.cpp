/*
 * Keeps Bullet's objects in step with the body, collider and spring slots. BuildCollider only
 * records a collider; Rebuild then gathers a body's live colliders into one Bullet shape, places
 * the rigid body at its centre of mass and reapplies mass, damping, filter and sweep settings
 * before AddToWorld. User indices tie the two sides together: a Bullet object carries its body
 * slot, a trigger also its collider slot, and a collider's shape its layer, and the pair filters
 * and ResolveCollider read them back. Rebuild takes a body out of the world before changing its
 * shape.
 */
#include "engine/physics/internal/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/PhysicsLog.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace eng::phys {

using namespace physics;

namespace {

// Per-child layer filtering inside compound bodies. Bullet offers only a process-wide hook; the function
// is stateless and reads the owning world and the layer from each shape (user pointer and user index),
// so every world installs the same value and worlds stay independent.
bool ChildShapesMayCollide(const btCollisionShape* a, const btCollisionShape* b) {
    auto* wa = static_cast<const PhysicsWorld::Impl*>(a->getUserPointer());
    auto* wb = static_cast<const PhysicsWorld::Impl*>(b->getUserPointer());
    // A shape without a user pointer carries no layer to judge by, so its pair is let through.
    if (!wa || wa != wb) return true;
    return wa->LayersCollide(a->getUserIndex(), b->getUserIndex());
}

}  // namespace

// Decides in order of cost: layer bits first, then ownership, then what kind of bodies meet. Each
// side's group must be in the other's mask, so one refusal is enough to drop the pair.
bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    int b0 = o0->getUserIndex(), b1 = o1->getUserIndex();
    if (b0 < 0 || b1 < 0) return true;  // not one of ours
    if (b0 == b1) return false;         // a body never touches itself (nor its own triggers)
    bool t0 = o0->getUserIndex2() >= 0, t1 = o1->getUserIndex2() >= 0;
    if (t0 && t1) return false;
    const btRigidBody* r0 = impl->bodies[b0].rb.get();
    const btRigidBody* r1 = impl->bodies[b1].rb.get();
    if (!t0 && !t1) {
        if (!(r0->isStaticOrKinematicObject() && r1->isStaticOrKinematicObject())) return true;
        // A pinned body reads as static to Bullet, but a kinematic one still meets it: moving into it
        // wakes it (an animal's mouth reaching food that fell asleep, a paddle swung into a still pile).
        const BodySlot &s0 = impl->bodies[b0], &s1 = impl->bodies[b1];
        return (s0.type == BodyType::Kinematic && s1.pinned) || (s1.type == BodyType::Kinematic && s0.pinned);
    }
    // Exactly one side is a trigger here, and r0 and r1 are the bodies owning the two objects. A
    // kinematic body does not count as static, so it can still set off a trigger on a static body.
    return !(r0->isStaticObject() && r1->isStaticObject());
}

namespace {

// Wakes a pinned body before its pair is solved when the other body moves, then collides as usual.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // A pinned body is held inactive, so only a pair with one active side can contain one to wake.
    // Waking comes before the default callback so that the contact is made with the body's mass
    // restored. The cast holds because the constructor installs this callback on Impl's own
    // dispatcher.
    if (a->isActive() != b->isActive()) static_cast<Dispatcher&>(dispatcher).impl->WakeForPair(a, b);
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

PhysicsWorld::Impl::Impl() {
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(gravity);
    world.getSolverInfo().m_numIterations = 10;
    // Two friction directions kept from step to step, and a centimetre of allowed penetration, keep
    // resting stacks standing even at coarse steps with few iterations (a 5x5 block at 0.12 s and 5
    // iterations otherwise collapses by itself).
    world.getSolverInfo().m_solverMode |=
        SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
    world.getSolverInfo().m_linearSlop = 0.01f;
    // Every layer starts out colliding with every other.
    layerRows.fill(0xFFFFFFFFu);
    gCompoundChildShapePairCallback = &ChildShapesMayCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayCollide;
    // Pinned bodies are flagged static, so pairs of them are static pairs by design: no warning.
    dispatcher.impl = this;
    dispatcher.setNearCallback(&NearCallback);
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() |
                                  btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    RefreshSleepThresholds();
}

// The order matters. tearingDown keeps WakeTouching from waking neighbours, every body leaves the
// world before any is freed, and bodies and compounds go before the collider shapes they point to.
PhysicsWorld::Impl::~Impl() {
    tearingDown = true;
    bodies.ForEach([&](SlotId, BodySlot& b) { RemoveFromWorld(b); });
    bodies.ForEach([&](SlotId, BodySlot& b) {
        b.rb.reset();
        b.compound.reset();
    });
    colliders.ForEach([&](SlotId, ColliderSlot& c) {
        if (c.trigger) c.trigger.reset();
        c.shape.reset();
    });
}

// Callers must expect null: Rebuild and FreeSpring both meet ids whose slot is already gone. The
// const overloads below share this lookup by casting const away.
BodySlot* PhysicsWorld::Impl::Body(BodyId id) {
    return bodies.Get({id.index, id.generation});
}
const BodySlot* PhysicsWorld::Impl::Body(BodyId id) const {
    return const_cast<Impl*>(this)->Body(id);
}
ColliderSlot* PhysicsWorld::Impl::Collider(ColliderId id) {
    return colliders.Get({id.index, id.generation});
}
const ColliderSlot* PhysicsWorld::Impl::Collider(ColliderId id) const {
    return const_cast<Impl*>(this)->Collider(id);
}
SpringSlot* PhysicsWorld::Impl::Spring(SpringId id) {
    return springs.Get({id.index, id.generation});
}
const SpringSlot* PhysicsWorld::Impl::Spring(SpringId id) const {
    return const_cast<Impl*>(this)->Spring(id);
}

// Maps what Bullet reports for a hit or contact back to a collider slot, or kNoSlot for a foreign
// object or a body without solid colliders. With solid = {7, 12, 9} in a compound, part -1 and
// index 1 give slot 12. A trigger names its slot directly, so it is answered before the body's
// solid list is looked at.
uint32_t PhysicsWorld::Impl::ResolveCollider(const btCollisionObject* obj, int partId, int index) const {
    int bodySlot = obj->getUserIndex();
    if (bodySlot < 0 || static_cast<uint32_t>(bodySlot) >= bodies.SlotCount()) return kNoSlot;
    if (obj->getUserIndex2() >= 0) return static_cast<uint32_t>(obj->getUserIndex2());
    const BodySlot& b = bodies[bodySlot];
    if (b.solid.empty()) return kNoSlot;
    if (!b.compound) return b.solid[0];
    // Inside a compound Bullet reports the child index with part -1; a triangle mesh child reports its
    // own part and triangle instead, which then resolves to the body's first mesh child.
    if (partId == -1 && index >= 0 && static_cast<size_t>(index) < b.solid.size()) return b.solid[index];
    return b.firstMeshChild >= 0 ? b.solid[b.firstMeshChild] : b.solid[0];
}

// Creates the collider's slot and shape but does not touch the body's Bullet shape; the collider
// takes effect at the next Rebuild. The checks and the shape build come before Insert, so a
// refusal returns kNoSlot with nothing to undo.
uint32_t PhysicsWorld::Impl::BuildCollider(uint32_t bodySlot, const ColliderDesc& desc) {
    BodySlot& b = bodies[bodySlot];
    if (desc.layer < 0 || desc.layer > 31) {
        LogWarning("collider layer %d is outside 0..31", desc.layer);
        return kNoSlot;
    }
    if (desc.shape.type == ShapeType::TriangleMesh && b.type != BodyType::Static && !desc.isTrigger) {
        LogWarning("triangle mesh colliders are allowed on static bodies only");
        return kNoSlot;
    }
    if (desc.shape.type == ShapeType::TriangleMesh && desc.isTrigger) {
        LogWarning("a triangle mesh cannot be a trigger");
        return kNoSlot;
    }
    BuiltShape built = ShapeFactory::Build(desc.shape, desc.scale);
    if (!built.shape) return kNoSlot;
    uint32_t slot = colliders.Insert({}).index;
    ColliderSlot& c = colliders[slot];
    c.body = bodySlot;
    c.desc = desc;
    c.desc.localRotation = desc.localRotation.Normalized();
    c.shape = std::move(built.shape);
    c.mesh = std::move(built.mesh);
    c.volume = built.volume;
    c.shape->setUserPointer(this);
    c.shape->setUserIndex(desc.layer);
    if (desc.isTrigger) {
        c.trigger = std::make_unique<btCollisionObject>();
        c.trigger->setCollisionShape(c.shape.get());
        c.trigger->setCollisionFlags(c.trigger->getCollisionFlags() |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips pairs in which both objects are inactive, so a trigger stays active to keep
        // seeing bodies that sleep inside it.
        c.trigger->setActivationState(DISABLE_DEACTIVATION);
        c.trigger->setUserIndex(static_cast<int>(bodySlot));
        // A second index of 0 or more is what marks an object as a trigger; rigid bodies carry -1
        // there.
        c.trigger->setUserIndex2(static_cast<int>(slot));
    }
    b.colliders.push_back(ColliderHandle(slot));
    return slot;
}

// The trigger must already be out of the world, since it is destroyed here, and it goes before the
// shape it points to. The id left in the body's collider list is dropped by the next Rebuild. Both
// trackers forget the slot so that no phase is reported for a collider that no longer exists.
void PhysicsWorld::Impl::FreeCollider(uint32_t slot) {
    if (!colliders.IsLive(slot)) return;
    ColliderSlot& c = colliders[slot];
    c.trigger.reset();
    c.shape.reset();
    c.mesh.reset();
    contactPairs.Forget(slot);
    triggerPairs.Forget(slot);
    colliders.Erase(colliders.IdAt(slot));
}

void PhysicsWorld::Impl::AddToWorld(BodySlot& b) {
    world.addRigidBody(b.rb.get(), static_cast<int>(b.layerGroup), static_cast<int>(b.layerMask));
    if (b.type == BodyType::Kinematic) b.rb->forceActivationState(DISABLE_DEACTIVATION);
    // addRigidBody can overwrite a body's gravity with the world's, so the body's own choice is
    // set after it.
    if (b.type == BodyType::Dynamic) b.rb->setGravity(b.useGravity ? gravity : btVector3(0, 0, 0));
    for (uint32_t t : b.triggers) {
        ColliderSlot& c = colliders[t];
        int layer = c.desc.layer;
        // A trigger is filtered by its own layer alone, not by the combined layers of the body's
        // solid colliders.
        world.addCollisionObject(c.trigger.get(), static_cast<int>(1u << layer),
                                 static_cast<int>(layerRows[layer]));
    }
    SyncTriggers(b);
}

// Neighbours are woken while the body is still in the world, because WakeTouching finds them
// through its broadphase handle. Unpinning also reactivates the body, so one that is rebuilt comes
// back awake.
void PhysicsWorld::Impl::RemoveFromWorld(BodySlot& b) {
    // Whatever rested on the body must not float once it is gone or changed.
    WakeTouching(b);
    if (b.pinned) Wake(b);
    for (uint32_t t : b.triggers) world.removeCollisionObject(colliders[t].trigger.get());
    world.removeRigidBody(b.rb.get());
}

// Triggers are separate Bullet objects that do not follow the body by themselves. They are placed
// from the body's frame rather than its centre of mass, because collider offsets are given in that
// frame.
void PhysicsWorld::Impl::SyncTriggers(const BodySlot& b) {
    if (b.triggers.empty()) return;
    btTransform frame = Frame(b);
    for (uint32_t t : b.triggers) {
        ColliderSlot& c = colliders[t];
        c.trigger->setWorldTransform(frame * ToBt(c.desc.localPosition, c.desc.localRotation));
        if (c.trigger->getBroadphaseHandle()) world.updateSingleAabb(c.trigger.get());
    }
}

// A body has one group and one mask for all its solid colliders: layers 3 and 5 give the group
// 0x28 and the union of both rows. That can admit pairs no single child wants, which
// ChildShapesMayCollide then turns away inside compounds.
void PhysicsWorld::Impl::UpdateFilter(BodySlot& b) {
    b.layerGroup = 0;
    b.layerMask = 0;
    for (uint32_t s : b.solid) {
        int layer = colliders[s].desc.layer;
        b.layerGroup |= 1u << layer;
        b.layerMask |= layerRows[layer];
    }
}

void PhysicsWorld::Impl::ApplyMassAndKind(BodySlot& b) {
    btRigidBody& rb = *b.rb;
    b.pinned = false;
    // setMassProps toggles the static flag by itself, so the kind flags are set after it.
    if (b.type == BodyType::Dynamic) {
        // The inertia is stored for a mass of 1 and scales linearly, so 0.1 per unit becomes 0.3
        // at mass 3 and SetMass needs no new shape calculation.
        rb.setMassProps(b.mass, b.inertiaPerMass * b.mass);
    } else {
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    }
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    rb.setCollisionFlags(flags);
    rb.updateInertiaTensor();
    int gflags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    // With this flag set, Bullet does not hand the world's gravity to the body when it is added or
    // when world gravity changes.
    rb.setFlags(b.useGravity ? gflags : gflags | BT_DISABLE_WORLD_GRAVITY);
    ApplyFactors(b);
}

// A factor of 0 cancels motion along or around that axis, and 1 leaves it free.
void PhysicsWorld::Impl::ApplyFactors(BodySlot& b) {
    auto f = [&](uint32_t bit) { return (b.constraints & bit) ? 0.0f : 1.0f; };
    b.rb->setLinearFactor(btVector3(f(kFreezePositionX), f(kFreezePositionY), f(kFreezePositionZ)));
    b.rb->setAngularFactor(btVector3(f(kFreezeRotationX), f(kFreezeRotationY), f(kFreezeRotationZ)));
}

void PhysicsWorld::Impl::ApplyDamping(BodySlot& b, float dt) {
    // Bullet scales velocity by (1 - d)^dt each step; choose d so that the factor is 1 / (1 + drag * dt).
    auto convert = [dt](float drag) {
        if (drag <= 0 || dt <= 0) return 0.0f;
        return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
    };
    b.rb->setDamping(convert(b.drag), convert(b.angularDrag));
}

// Bounds with half sizes 0.5, 0.1 and 0.3 give a threshold of 0.05 and a swept sphere of radius
// 0.08. The floor of 1e-3 keeps the threshold above zero, since zero turns sweeping off.
void PhysicsWorld::Impl::ApplyCcd(BodySlot& b) {
    if (b.ccd == CollisionDetectionMode::Discrete || b.solid.empty()) {
        b.rb->setCcdMotionThreshold(0);
        b.rb->setCcdSweptSphereRadius(0);
        return;
    }
    btVector3 mn, mx;
    b.rb->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 half = (mx - mn) * 0.5f;
    float minHalf = std::max(1e-3f, std::min({half.x(), half.y(), half.z()}));
    // Sweep when a step moves the body more than half its thinnest size.
    b.rb->setCcdMotionThreshold(minHalf * 0.5f);
    b.rb->setCcdSweptSphereRadius(minHalf * 0.8f);
}

// Derives everything Bullet needs from the slot's current fields and can be run again after any
// change to them. The frame is read before comLocal changes, because the new centre of mass is
// placed relative to it.
void PhysicsWorld::Impl::Rebuild(uint32_t slot) {
    BodySlot& b = bodies[slot];
    bool inWorld = b.rb && b.rb->isInWorld();
    btTransform frame = b.rb ? Frame(b) : b.previous;  // a new body carries its pose in previous
    btTransform prevFrame = b.previous;
    if (inWorld) RemoveFromWorld(b);

    b.solid.clear();
    b.triggers.clear();
    b.firstMeshChild = -1;
    std::vector<ColliderId> live;
    for (ColliderId id : b.colliders) {
        const ColliderSlot* c = Collider(id);
        if (!c) continue;
        live.push_back(id);
        if (c->desc.isTrigger) {
            b.triggers.push_back(id.index);
        } else {
            // The index recorded is a position in solid, not a collider slot, so it is taken
            // before the push.
            if (c->desc.shape.type == ShapeType::TriangleMesh && b.firstMeshChild < 0)
                b.firstMeshChild = static_cast<int>(b.solid.size());
            b.solid.push_back(id.index);
        }
    }
    b.colliders.swap(live);

    // The rigid body still points at the old compound, so that is kept alive until the new shape
    // has been set.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(b.compound);
    btCollisionShape* shape = nullptr;
    bool dynamicCapable = b.type != BodyType::Static;
    // A body with no colliders, or with triggers only, gets an empty shape and a small made-up
    // inertia, so it can still exist and move.
    if (b.solid.empty()) {
        if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
        shape = b.empty.get();
        b.comLocal.setIdentity();
        b.inertiaPerMass = btVector3(0.1f, 0.1f, 0.1f);
    } else if (b.solid.size() == 1) {
        // A single child is used directly (no compound): cheaper, and its frame is its principal frame.
        ColliderSlot& c = colliders[b.solid[0]];
        shape = c.shape.get();
        b.comLocal = ToBt(c.desc.localPosition, c.desc.localRotation);
        if (dynamicCapable) shape->calculateLocalInertia(1.0f, b.inertiaPerMass);
    } else {
        size_t n = b.solid.size();
        std::vector<btScalar> masses(n);
        float total = 0;
        for (size_t i = 0; i < n; ++i) total += colliders[b.solid[i]].volume;
        // Shares follow volume and add up to 1: volumes 3 and 1 give 0.75 and 0.25, so the inertia
        // comes out per unit of mass. If no child has volume, the shares are equal.
        for (size_t i = 0; i < n; ++i)
            masses[i] = total > 0 ? colliders[b.solid[i]].volume / total : 1.0f / static_cast<float>(n);
        btTransform principal = btTransform::getIdentity();
        btVector3 inertia(0.1f, 0.1f, 0.1f);
        if (dynamicCapable) {
            btCompoundShape probe(false, static_cast<int>(n));
            for (uint32_t s : b.solid) {
                ColliderSlot& c = colliders[s];
                probe.addChildShape(ToBt(c.desc.localPosition, c.desc.localRotation), c.shape.get());
            }
            // This only computes the centre of mass and principal axes; it does not move the
            // children. That is why a second compound is filled below, with each child shifted.
            probe.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        }
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(n));
        btTransform toPrincipal = principal.inverse();
        // Children are added in the order of solid, which lets ResolveCollider use Bullet's child
        // index directly. Volumes 3 and 1 at x = 0 and 4 have their centre at x = 1, so, with the
        // axes unturned, they are stored at -1 and 3.
        for (uint32_t s : b.solid) {
            ColliderSlot& c = colliders[s];
            compound->addChildShape(toPrincipal * ToBt(c.desc.localPosition, c.desc.localRotation),
                                    c.shape.get());
        }
        b.comLocal = principal;
        b.inertiaPerMass = inertia;
        b.compound = std::move(compound);
        shape = b.compound.get();
    }

    if (!b.rb) {
        // The body is created with mass 0; ApplyMassAndKind below sets the real mass and kind.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        b.rb = std::make_unique<btRigidBody>(info);
        b.rb->setUserIndex(static_cast<int>(slot));
        b.rb->setUserIndex2(-1);
        ApplySleepThresholds(b);
    } else {
        b.rb->setCollisionShape(shape);
    }
    b.comIsFrame = b.comLocal.getOrigin().isZero() && b.comLocal.getBasis() == btMatrix3x3::getIdentity();
    btTransform com = frame * b.comLocal;
    b.rb->setWorldTransform(com);
    b.rb->setInterpolationWorldTransform(com);
    // A body that was already in the world keeps its earlier frame, so interpolation continues
    // across the rebuild; a new one starts with no motion to interpolate.
    b.previous = inWorld ? prevFrame : frame;
    oldCompound.reset();

    // AddToWorld comes last because it uses the kind flags, group and mask set just before it.
    ApplyMassAndKind(b);
    ApplyDamping(b, dampingStep > 0 ? dampingStep : fixedStep);
    UpdateFilter(b);
    ApplyCcd(b);
    AddToWorld(b);
}

// Changing the bits in a proxy does not remove pairs already cached under the old ones, so each
// proxy is refreshed to have its pairs filtered anew. Objects outside the broadphase are skipped
// and get their bits from AddToWorld.
void PhysicsWorld::Impl::RefreshAllFilters() {
    bodies.ForEach([&](SlotId, BodySlot& b) {
        UpdateFilter(b);
        if (btBroadphaseProxy* p = b.rb->getBroadphaseHandle()) {
            p->m_collisionFilterGroup = static_cast<int>(b.layerGroup);
            p->m_collisionFilterMask = static_cast<int>(b.layerMask);
            world.refreshBroadphaseProxy(b.rb.get());
        }
        for (uint32_t t : b.triggers) {
            ColliderSlot& c = colliders[t];
            if (btBroadphaseProxy* p = c.trigger->getBroadphaseHandle()) {
                p->m_collisionFilterGroup = static_cast<int>(1u << c.desc.layer);
                p->m_collisionFilterMask = static_cast<int>(layerRows[c.desc.layer]);
                world.refreshBroadphaseProxy(c.trigger.get());
            }
        }
    });
}

// Either body may already be gone, so each is checked by itself. The ignore entry is cleared on
// both bodies because Bullet keeps it per object, and the slot number leaves the bodies' lists
// before the slot is erased.
void PhysicsWorld::Impl::FreeSpring(uint32_t slot) {
    if (!springs.IsLive(slot)) return;
    SpringSlot& s = springs[slot];
    BodySlot* a = Body(s.desc.bodyA);
    BodySlot* b = Body(s.desc.bodyB);
    if (!s.desc.enableCollision && a && b) {
        a->rb->setIgnoreCollisionCheck(b->rb.get(), false);
        b->rb->setIgnoreCollisionCheck(a->rb.get(), false);
    }
    for (BodySlot* body : {a, b}) {
        if (!body) continue;
        auto& v = body->springs;
        v.erase(std::remove(v.begin(), v.end(), slot), v.end());
    }
    springs.Erase(springs.IdAt(slot));
}

}  // namespace eng::phys
