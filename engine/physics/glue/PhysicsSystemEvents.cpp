// Contact and trigger calls after each step, and the springs of joint components.
#include <algorithm>
#include <span>

#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectStore.h"
#include "engine/physics/glue/GlueHelpers.h"
#include "engine/physics/glue/PhysicsSystem.h"
#include "engine_api/Engine.h"

namespace eng {

using glue::Encode;

namespace {

bool Gone(const Component* c) {
    return !c || !c->gameObject() || c->gameObject().isDestroying();
}

// True when `o` carries a component that overrides a contact handler. Plain bodies (a mesh, a collider,
// a rigid body) have none, so their contacts are neither collected nor turned into Collision values.
bool HasListeners(Engine& e, SceneObject o) {
    if (!o) return false;
    const ObjectStore& s = EngineAccess::Store(e);
    for (uint32_t ci : s.objects[o.index()].components) {
        const Component* c = s.components[ci].ptr.get();
        if (c && (c->physicsCallbacks() & Component::kContactCallbacks)) return true;
    }
    return false;
}

// A value that changes whenever a component is added to or removed from `o`: component slots get a new
// generation when freed, so the (index, generation) pairs name the component list.
uint64_t ComponentListSignature(const ObjectStore& s, const ObjectRecord& o) {
    uint64_t sig = o.components.size();
    for (uint32_t ci : o.components) {
        uint64_t x = s.components.IdAt(ci).Packed() + 0x9e3779b97f4a7c15ull;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
        sig += x ^ (x >> 31);
    }
    return sig;
}

}  // namespace

bool PhysicsSystem::Listens(BodyRecord& r) {
    if (r.listenEpoch == listenEpoch_) return r.listens;
    const ObjectStore& s = EngineAccess::Store(engine_);
    const ObjectRecord* o = s.Get(r.owner.index(), r.owner.generation());
    if (!o) return false;
    uint64_t sig = ComponentListSignature(s, *o);
    if (!r.listenKnown || sig != r.listenSig) {
        r.listens = HasListeners(engine_, r.owner);
        r.listenSig = sig;
        r.listenKnown = true;
    }
    r.listenEpoch = listenEpoch_;
    return r.listens;
}

// Calls the phase's handler on every enabled component of `receiver`. Components are re-resolved one by
// one because a handler may destroy or add components.
void PhysicsSystem::Deliver(SceneObject receiver, phys::ContactPhase phase, const Collision* collision,
                            uint64_t otherCollider) {
    if (!receiver || receiver.isDestroying()) return;
    std::vector<uint64_t> handles;
    for (Component* c : receiver.RawComponents()) handles.push_back(Encode(*c));
    ObjectStore& store = EngineAccess::Store(engine_);
    for (uint64_t h : handles) {
        Component* c = glue::Resolve<Component>(engine_, h);
        if (!c || !EngineAccess::EnableCalled(*c) || store.components[EngineAccess::Index(*c)].destroying)
            continue;
        if (collision) {
            switch (phase) {
                case phys::ContactPhase::Begin:
                    c->OnCollisionEnter(*collision);
                    break;
                case phys::ContactPhase::Stay:
                    c->OnCollisionStay(*collision);
                    break;
                case phys::ContactPhase::End:
                    c->OnCollisionExit(*collision);
                    break;
            }
        } else {
            auto* other = glue::Resolve<Collider>(engine_, otherCollider);
            if (Gone(other)) return;
            switch (phase) {
                case phys::ContactPhase::Begin:
                    c->OnTriggerEnter(*other);
                    break;
                case phys::ContactPhase::Stay:
                    c->OnTriggerStay(*other);
                    break;
                case phys::ContactPhase::End:
                    c->OnTriggerExit(*other);
                    break;
            }
        }
    }
}

// Tells the world which bodies have listeners, whenever components came or went since the last step.
void PhysicsSystem::UpdateReporting() {
    const uint64_t changes = EngineAccess::Store(engine_).componentChanges;
    if (changes == reportedChanges_) return;
    reportedChanges_ = changes;
    ++listenEpoch_;
    for (BodyRecord& r : records_)
        if (r.live) world_.SetReportsContacts(r.id, Listens(r));
}

void PhysicsSystem::DispatchContacts() {
    std::span<const phys::ContactEvent> current = world_.ContactEvents();
    if (current.empty()) return;
    // Game code ran since the last dispatch, so component lists may have changed.
    ++listenEpoch_;
    // Plain bodies never handle contacts: most steps have no pair with a listener and stop here.
    bool anyListener = false;
    for (const phys::ContactEvent& ev : current) {
        BodyRecord* ra = RecordOf(ev.bodyA);
        BodyRecord* rb = RecordOf(ev.bodyB);
        if (ra && rb && (Listens(*ra) || Listens(*rb))) {
            anyListener = true;
            break;
        }
    }
    if (!anyListener) return;
    // Copies: handlers may query (and so rebuild bodies), which must not disturb the lists being read.
    std::vector<phys::ContactEvent> events(current.begin(), current.end());
    std::vector<phys::ContactPoint> points(world_.ContactPoints().begin(), world_.ContactPoints().end());
    for (const phys::ContactEvent& ev : events) {
        BodyRecord* ra = RecordOf(ev.bodyA);
        BodyRecord* rb = RecordOf(ev.bodyB);
        if (!ra || !rb) continue;
        bool listenA = Listens(*ra), listenB = Listens(*rb);
        if (!listenA && !listenB) continue;
        auto* ca = glue::ResolveKnown<Collider>(engine_, ev.colliderUserA);
        auto* cb = glue::ResolveKnown<Collider>(engine_, ev.colliderUserB);
        if (Gone(ca) || Gone(cb)) continue;
        SceneObject objA = ra->owner, objB = rb->owner;
        Ref<Rigidbody> bodyA(glue::ResolveKnown<Rigidbody>(engine_, Encode(ra->rbIndex, ra->rbGeneration)));
        Ref<Rigidbody> bodyB(glue::ResolveKnown<Rigidbody>(engine_, Encode(rb->rbIndex, rb->rbGeneration)));
        Ref<Collider> refA(ca), refB(cb);
        // Seen from one side: `sign` flips the world's B-toward-A normal and A's impulse and velocity.
        auto make = [&](Ref<Collider> self, Ref<Collider> other, SceneObject otherObj,
                        Ref<Rigidbody> otherBody, float sign) {
            Collision c;
            c.gameObject = otherObj;
            c.collider = other;
            c.rigidbody = otherBody;
            c.relativeVelocity = ev.relativeVelocity * sign;
            c.impulse = ev.impulse * sign;
            c.contacts.reserve(ev.pointCount);
            for (uint32_t i = 0; i < ev.pointCount && ev.firstPoint + i < points.size(); ++i) {
                const phys::ContactPoint& p = points[ev.firstPoint + i];
                c.contacts.push_back({p.point, p.normal * sign, p.separation, self, other});
            }
            return c;
        };
        if (listenA) {
            Collision forA = make(refA, refB, objB, bodyB, 1.0f);
            Deliver(objA, ev.phase, &forA, 0);
            ++listenEpoch_;
        }
        if (!listenB || Gone(refA.get()) || Gone(refB.get())) continue;
        Collision forB = make(refB, refA, objA, bodyA, -1.0f);
        Deliver(objB, ev.phase, &forB, 0);
        ++listenEpoch_;
    }
}

void PhysicsSystem::DispatchTriggers() {
    std::vector<phys::TriggerEvent> events(world_.TriggerEvents().begin(), world_.TriggerEvents().end());
    for (const phys::TriggerEvent& ev : events) {
        auto* trigger = glue::Resolve<Collider>(engine_, ev.triggerUser);
        auto* other = glue::Resolve<Collider>(engine_, ev.otherUser);
        if (Gone(trigger) || Gone(other)) continue;
        BodyRecord* rt = RecordOf(ev.triggerBody);
        BodyRecord* ro = RecordOf(ev.otherBody);
        if (!rt || !ro) continue;
        SceneObject triggerObj = rt->owner, otherObj = ro->owner;
        Deliver(triggerObj, ev.phase, nullptr, ev.otherUser);
        Deliver(otherObj, ev.phase, nullptr, ev.triggerUser);
    }
}

bool PhysicsSystem::BuildSpring(SpringJoint& j, phys::SpringId& out) {
    Rigidbody* self = glue::NearestRigidbody(j.gameObject());
    if (!self) return false;
    phys::BodyId a = BodyOf(*self);
    if (a.IsNone()) return false;
    phys::SpringDesc d;
    d.bodyA = a;
    phys::Pose pa = world_.GetPose(a);
    Vector3 worldA = j.gameObject().TransformPoint(j.anchor);
    d.anchorA = pa.rotation.Inverse() * (worldA - pa.position);
    Rigidbody* other = j.connectedBody.get();
    phys::BodyId b = other ? BodyOf(*other) : phys::BodyId{};
    if (!b.IsNone()) {
        phys::Pose pb = world_.GetPose(b);
        Vector3 worldB = other->gameObject().TransformPoint(j.connectedAnchor);
        d.bodyB = b;
        d.anchorB = pb.rotation.Inverse() * (worldB - pb.position);
    } else {
        d.anchorB = j.connectedAnchor;
    }
    d.spring = j.spring;
    d.damper = j.damper;
    d.minDistance = j.minDistance;
    d.maxDistance = j.maxDistance;
    if (j.breakForce < kInfinity) d.breakForce = j.breakForce;
    d.userValue = Encode(j);
    out = world_.CreateSpring(d);
    return !out.IsNone();
}

bool PhysicsSystem::CreateSpring(SpringJoint& joint) {
    SyncForQuery();
    RemoveSpring(joint);
    SpringEntry e{EngineAccess::Index(joint), EngineAccess::Generation(joint), {}};
    bool made = BuildSpring(joint, e.id);
    // Kept even without a body yet: RestoreSprings retries once the bodies exist.
    springs_.push_back(e);
    EngineAccess::JointId(joint) = made ? Encode(e.id.index, e.id.generation) : 0;
    return made;
}

void PhysicsSystem::RemoveSpring(SpringJoint& joint) {
    uint64_t h = Encode(joint);
    for (auto it = springs_.begin(); it != springs_.end(); ++it) {
        if (Encode(it->index, it->generation) != h) continue;
        world_.DestroySpring(it->id);
        springs_.erase(it);
        break;
    }
    EngineAccess::JointId(joint) = 0;
}

// Destroying a body takes its springs along; joints of rebuilt bodies get theirs back.
void PhysicsSystem::RestoreSprings() {
    rebuiltSinceSpringCheck_ = false;
    for (size_t i = 0; i < springs_.size();) {
        SpringEntry& e = springs_[i];
        auto* joint = glue::Resolve<SpringJoint>(engine_, Encode(e.index, e.generation));
        if (!joint) {
            world_.DestroySpring(e.id);
            springs_.erase(springs_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!world_.IsValid(e.id)) {
            e.id = {};
            EngineAccess::JointId(*joint) =
                BuildSpring(*joint, e.id) ? Encode(e.id.index, e.id.generation) : 0;
        }
        ++i;
    }
}

// A broken spring is gone for good: its joint component is destroyed.
void PhysicsSystem::HandleSpringBreaks() {
    for (const phys::SpringBreakEvent& ev : world_.SpringBreakEvents()) {
        auto* joint = glue::Resolve<SpringJoint>(engine_, ev.userValue);
        std::erase_if(springs_, [&](const SpringEntry& e) { return e.id == ev.spring; });
        if (!joint) continue;
        EngineAccess::JointId(*joint) = 0;
        engine_.Destroy(joint);
    }
}

}  // namespace eng
