// Stepping, sub-step accumulation, springs and the per-step event lists.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/PhysicsLog.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace eng::phys {

namespace {
constexpr float kCoarseStep = 0.1f;
constexpr float kCoarseSlop = 0.01f;
}  // namespace

using namespace physics;

namespace {

// Sorts point references by pair key, keeping discovery order within a key (they arrive in that
// order). A least-significant-digit radix sort: stable, and it skips the byte positions in which all
// keys agree, so the usual few thousand contacts take four linear passes instead of a comparison sort.
template <class Ref>
void SortByKey(std::vector<Ref>& refs, std::vector<Ref>& buffer) {
    const size_t n = refs.size();
    // Small lists use std::sort, which isn't stable, so equal keys fall back to `order`. That
    // gives the same sequence as the radix path, provided the references arrive in ascending
    // `order`.
    if (n < 64) {
        std::sort(refs.begin(), refs.end(), [](const Ref& x, const Ref& y) {
            return x.key != y.key ? x.key < y.key : x.order < y.order;
        });
        return;
    }
    uint64_t all = ~uint64_t{0}, any = 0;
    for (const Ref& r : refs) all &= r.key, any |= r.key;
    // A bit varies when it is set in some key but not in every key. For keys 0x0102 and 0x0103,
    // `all` is 0x0102, `any` is 0x0103 and `varying` is 0x0001, so a single pass over the lowest
    // byte is enough.
    const uint64_t varying = all ^ any;
    buffer.resize(n);
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xFF) == 0) continue;
        size_t count[257] = {};
        for (const Ref& r : refs) ++count[((r.key >> shift) & 0xFF) + 1];
        // The counts sit one place up, so the running sum turns count[d] into the first output
        // index for digit d. Digits 2, 0, 2, 1 give starts 0, 1 and 2 for digits 0, 1 and 2, and
        // the two 2s land at indices 2 and 3 in arrival order.
        for (int d = 0; d < 256; ++d) count[d + 1] += count[d];
        for (const Ref& r : refs) buffer[count[(r.key >> shift) & 0xFF]++] = r;
        // Swapping after each pass keeps the latest order in `refs`, however many passes are
        // skipped. It relies on `buffer` having been sized to n beforehand.
        refs.swap(buffer);
    }
}

}  // namespace

void PhysicsWorld::Step() {
    Step(impl_->fixedStep);
}

// Runs one step in a fixed order: clear the old event lists, record the state before the solve,
// apply springs, let Bullet solve, then build the new lists. A rejected dt returns before the
// clearing, so the lists of the last good step stay in place.
void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    // Written as !(dt > 0) so that NaN is refused too, as every comparison with NaN is false; the
    // second test catches infinity.
    if (!(dt > 0) || !std::isfinite(dt)) {
        LogWarning("step size %f must be positive", static_cast<double>(dt));
        return;
    }
    w.contactEvents.clear();
    w.contactPoints.clear();
    w.triggerEvents.clear();
    w.springBreaks.clear();
    // The comparison has to come before the new step is stored, or a change of step size would go
    // unnoticed.
    bool redamp = dt != w.dampingStep;
    w.dampingStep = dt;
    w.bodies.ForEach([&](SlotId, BodySlot& b) {
        if (b.type == BodyType::Static) return;
        // Done before the pinned check on purpose: dampingStep is already updated, so a pinned
        // body skipped here would keep damping worked out for the old step size.
        if (redamp && (b.drag > 0 || b.angularDrag > 0)) w.ApplyDamping(b, dt);
        if (b.pinned) return;  // held still: its previous pose and velocities stay as pinned
        // Captured before springs and the solver change anything. CollectEvents needs these
        // velocities because, by the time it runs, the solver has already altered the real ones in
        // answer to the contact.
        b.previous = w.Frame(b);
        b.preLinear = b.rb->getLinearVelocity();
        b.preAngular = b.rb->getAngularVelocity();
        if (b.hasTarget) {
            // Bullet derives the kinematic velocity from the last pose to this one, so contacts get pushed.
            b.rb->setWorldTransform(b.target * b.comLocal);
            // A target lasts for one step; it has to be set again to keep a kinematic body moving.
            b.hasTarget = false;
            w.SyncTriggers(b);
        }
    });
    // Springs come after the loop so that their anchors follow kinematic bodies already placed at
    // their targets, and before the simulation so that their forces count in this step.
    w.ApplySprings(dt);
    // At coarse steps (0.1 s and more) a centimetre of allowed penetration keeps resting stacks from
    // being pushed apart by their own contact corrections (a 5x5 block at 0.12 s and 5 iterations
    // otherwise collapses by itself); at finer steps stacks stay exact.
    w.world.getSolverInfo().m_linearSlop = dt >= kCoarseStep ? kCoarseSlop : 0.0f;
    // With zero sub-steps Bullet takes one step of exactly dt and does no accumulation of its own;
    // Simulate does that instead.
    w.world.stepSimulation(dt, 0, dt);
    w.UpdateSleep();
    w.bodies.ForEach([&](SlotId, BodySlot& b) {
        // The solver has moved the bodies since the last sync, so triggers are brought to the
        // poses the step ended with.
        if (b.type != BodyType::Static && !b.triggers.empty()) w.SyncTriggers(b);
    });
    w.CollectEvents();
}

// Turns uneven frame time into whole fixed steps. With a step of 0.02, a frame of 0.05 runs two
// steps, keeps 0.01 and returns alpha 0.5. With a cap of one step, 0.03 is left over, which the
// fmod below cuts to 0.01.
SimulateResult PhysicsWorld::Simulate(float frameDt, int maxSubSteps, const std::function<void()>& onStep) {
    Impl& w = *impl_;
    if (!(frameDt > 0) || !std::isfinite(frameDt)) frameDt = 0;
    maxSubSteps = std::max(1, maxSubSteps);
    w.accumulator += frameDt;
    const float step = w.fixedStep;
    const float slack = step * 1e-4f;  // absorbs rounding when frame time equals the step
    SimulateResult r;
    while (w.accumulator + slack >= step && r.steps < maxSubSteps) {
        Step(step);
        // The slack can let a step run when the accumulator is a hair short of it, so the
        // subtraction is held at zero.
        w.accumulator = std::max(0.0f, w.accumulator - step);
        r.steps++;
        // Called between steps because the next Step clears the event lists; a caller that wants
        // the events of every sub-step has to read them here.
        if (onStep) onStep();
    }
    // Time beyond the sub-step cap is dropped instead of carried into the next frames.
    if (w.accumulator + slack >= step) w.accumulator = std::fmod(w.accumulator, step);
    // Kept below 1 because the slack can leave the accumulator equal to the step or just under it.
    r.alpha = std::clamp(w.accumulator / step, 0.0f, 0.9999f);
    return r;
}

// Works as a slack link: no force while the distance lies between minDistance and maxDistance, a
// pull beyond the maximum and a push below the minimum. With a maximum of 2, a spring of 50 and a
// length of 2.5, the stretch is 0.5 and the pull 25 before damping.
void PhysicsWorld::Impl::ApplySprings(float dt) {
    for (uint32_t slot = 0; slot < springs.SlotCount(); ++slot) {
        if (!springs.IsLive(slot)) continue;
        SpringSlot& s = springs[slot];
        BodySlot* a = Body(s.desc.bodyA);
        BodySlot* b = s.desc.bodyB.IsNone() ? nullptr : Body(s.desc.bodyB);
        // An empty bodyB means the far end is a fixed world point, so a missing b frees the spring
        // only when the description names one.
        if (!a || (!s.desc.bodyB.IsNone() && !b)) {
            FreeSpring(slot);
            continue;
        }
        bool aDyn = a->type == BodyType::Dynamic, bDyn = b && b->type == BodyType::Dynamic;
        bool aKin = a->type == BodyType::Kinematic, bKin = b && b->type == BodyType::Kinematic;
        // A body hung from a kinematic one (a grabbing hand, a moving hook) can be pulled away at any
        // moment with nothing touching it to wake it, so it stays awake while the spring holds it.
        if (aKin && bDyn) KeepAwake(*b);
        if (bKin && aDyn) KeepAwake(*a);
        btVector3 pa = Frame(*a) * ToBt(s.desc.anchorA);
        btVector3 pb = b ? Frame(*b) * ToBt(s.desc.anchorB) : ToBt(s.desc.anchorB);
        btVector3 d = pb - pa;
        float len = d.length();
        // Coinciding anchors give no direction to push along, and dividing by the length would
        // blow up.
        if (len < 1e-6f) continue;
        btVector3 dir = d / len;
        float stretch = 0;
        if (len > s.desc.maxDistance)
            stretch = len - s.desc.maxDistance;
        else if (len < s.desc.minDistance)
            stretch = len - s.desc.minDistance;
        if (stretch == 0) continue;
        btVector3 ra = pa - a->rb->getCenterOfMassPosition();
        btVector3 va = a->rb->getVelocityInLocalPoint(ra);
        btVector3 rb = b ? pb - b->rb->getCenterOfMassPosition() : btVector3(0, 0, 0);
        btVector3 vb = b ? b->rb->getVelocityInLocalPoint(rb) : btVector3(0, 0, 0);
        // The damper works on the speed at which the anchors separate along the spring, so
        // sideways motion isn't damped. Positive force pulls the ends together; the two bodies get
        // opposite forces below.
        float force = s.desc.spring * stretch + s.desc.damper * (vb - va).dot(dir);
        if (std::fabs(force) > s.desc.breakForce) {
            // The event is filled in before FreeSpring, while the slot still holds the description
            // and the generation it reports.
            springBreaks.push_back(
                {{slot, springs.IdAt(slot).generation}, s.desc.userValue, std::fabs(force)});
            FreeSpring(slot);
            continue;
        }
        // Without an awake dynamic end or a kinematic one, the force is left out; applying it
        // would wake a settled pair again every step. One awake end is enough to wake the other.
        bool anyAwake = (aDyn && a->rb->isActive()) || (bDyn && b->rb->isActive()) || aKin || bKin;
        if (!anyAwake) continue;
        if (aDyn) {
            Wake(*a);
            a->rb->applyForce(dir * force, ra);
        }
        if (bDyn) {
            Wake(*b);
            b->rb->applyForce(-dir * force, rb);
        }
    }
    (void)dt;
}

// Goes from Bullet's manifolds to sorted pair keys, then lets the pair trackers compare them with
// the pairs they hold and report a phase for each. Contacts carry point data; triggers need just
// the key.
void PhysicsWorld::Impl::CollectEvents() {
    scratchRefs.clear();
    scratchPoints.clear();
    scratchKeys.clear();
    std::vector<uint64_t>& triggerKeys = scratchTriggerKeys;
    triggerKeys.clear();
    uint32_t order = 0;
    // After a swap the roles of Bullet's two bodies are exchanged, so the point is taken from the
    // other surface and the normal is negated. Either way the point lies on the pair's second
    // collider and the normal points towards the first.
    auto toPoint = [](const btManifoldPoint& p, bool swapped) {
        ContactPoint c;
        c.point = FromBt(swapped ? p.getPositionWorldOnA() : p.getPositionWorldOnB());
        c.normal = FromBt(swapped ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
        c.separation = p.getDistance();
        c.impulse = p.getAppliedImpulse();
        return c;
    };
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (o0->getUserIndex() < 0 || o1->getUserIndex() < 0) continue;
        bool t0 = o0->getUserIndex2() >= 0, t1 = o1->getUserIndex2() >= 0;
        if (t0 || t1) {
            const btCollisionObject* other = t0 ? o1 : o0;
            uint32_t trigger = static_cast<uint32_t>((t0 ? o0 : o1)->getUserIndex2());
            for (int k = 0; k < n; ++k) {
                const btManifoldPoint& p = m->getContactPoint(k);
                // Manifolds also hold points that are near but not yet touching; a positive
                // distance doesn't count as being inside the trigger.
                if (p.getDistance() > 0) continue;
                uint32_t o = t0 ? ResolveCollider(other, p.m_partId1, p.m_index1)
                                : ResolveCollider(other, p.m_partId0, p.m_index0);
                if (o != kNoSlot) triggerKeys.push_back(PairKey(trigger, o));
            }
            continue;
        }
        const BodySlot& b0 = bodies[static_cast<uint32_t>(o0->getUserIndex())];
        const BodySlot& b1 = bodies[static_cast<uint32_t>(o1->getUserIndex())];
        if (!b0.reportsContacts && !b1.reportsContacts) continue;
        bool simple = !b0.compound && !b1.compound;
        // Without compounds, all points of a manifold belong to one collider pair, so a single
        // reference covers the run. With a compound, each point may hit a different child and is
        // resolved by itself.
        if (simple) {
            uint32_t ca = ResolveCollider(o0, -1, -1), cb = ResolveCollider(o1, -1, -1);
            if (ca == kNoSlot || cb == kNoSlot) continue;
            // The lower collider index goes first, so a pair has one key whichever way round
            // Bullet lists it. Colliders 7 and 3 become a key with 3 in the high half and 7 in the
            // low half.
            bool swapped = ca > cb;
            uint32_t first = static_cast<uint32_t>(scratchPoints.size());
            for (int k = 0; k < n; ++k) scratchPoints.push_back(toPoint(m->getContactPoint(k), swapped));
            scratchRefs.push_back({swapped ? PairKey(cb, ca) : PairKey(ca, cb), order++, first,
                                   static_cast<uint32_t>(n), swapped});
            continue;
        }
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            uint32_t ca = ResolveCollider(o0, p.m_partId0, p.m_index0);
            uint32_t cb = ResolveCollider(o1, p.m_partId1, p.m_index1);
            if (ca == kNoSlot || cb == kNoSlot) continue;
            bool swapped = ca > cb;
            uint32_t first = static_cast<uint32_t>(scratchPoints.size());
            scratchPoints.push_back(toPoint(p, swapped));
            scratchRefs.push_back({swapped ? PairKey(cb, ca) : PairKey(ca, cb), order++, first, 1, swapped});
        }
    }

    SortByKey(scratchRefs, scratchRefsSorted);
    scratchGroupStart.clear();
    for (size_t i = 0; i < scratchRefs.size(); ++i) {
        if (i == 0 || scratchRefs[i].key != scratchRefs[i - 1].key) {
            scratchKeys.push_back(scratchRefs[i].key);
            scratchGroupStart.push_back(static_cast<uint32_t>(i));
        }
    }
    // An end marker, so that group g spans start[g] to start[g + 1] even for the last one. Sorted
    // keys K, K, L give starts 0, 2, 3.
    scratchGroupStart.push_back(static_cast<uint32_t>(scratchRefs.size()));

    auto bodyVelocityAt = [this](const BodySlot& b, const btVector3& p) {
        if (b.type == BodyType::Static) return btVector3(0, 0, 0);
        if (b.type == BodyType::Kinematic)
            return b.rb->getVelocityInLocalPoint(p - b.rb->getCenterOfMassPosition());
        return b.preLinear + b.preAngular.cross(p - b.rb->getCenterOfMassPosition());
    };

    contactPairs.Update(scratchKeys, [&](uint64_t key, ContactPhase phase, long group) {
        uint32_t a = static_cast<uint32_t>(key >> 32), b = static_cast<uint32_t>(key & 0xFFFFFFFFu);
        ContactEvent e;
        e.phase = phase;
        e.colliderA = ColliderHandle(a);
        e.colliderB = ColliderHandle(b);
        e.bodyA = BodyHandle(colliders[a].body);
        e.bodyB = BodyHandle(colliders[b].body);
        e.colliderUserA = colliders[a].desc.userValue;
        e.colliderUserB = colliders[b].desc.userValue;
        e.firstPoint = static_cast<uint32_t>(contactPoints.size());
        // A negative group means the pair has no points this step, so the event keeps its default
        // normal, impulse and velocity, and there is no first point to read.
        if (group >= 0) {
            btVector3 normal(0, 0, 0), impulse(0, 0, 0);
            for (uint32_t r = scratchGroupStart[group]; r < scratchGroupStart[group + 1]; ++r) {
                const PointRef& ref = scratchRefs[r];
                for (uint32_t k = ref.first; k < ref.first + ref.count; ++k) {
                    const ContactPoint& p = scratchPoints[k];
                    contactPoints.push_back(p);
                    normal += ToBt(p.normal);
                    impulse += ToBt(p.normal) * p.impulse;
                }
            }
            e.pointCount = static_cast<uint32_t>(contactPoints.size()) - e.firstPoint;
            // Opposing normals can cancel out; a sum near zero is passed on as it is, because
            // normalizing it would divide by almost nothing.
            e.normal = FromBt(normal.fuzzyZero() ? normal : normal.normalized());
            e.impulse = FromBt(impulse);
            btVector3 at = ToBt(contactPoints[e.firstPoint].point);
            e.relativeVelocity = FromBt(bodyVelocityAt(bodies[colliders[a].body], at) -
                                        bodyVelocityAt(bodies[colliders[b].body], at));
        }
        contactEvents.push_back(e);
    });

    std::sort(triggerKeys.begin(), triggerKeys.end());
    // Several points can name the same trigger and collider. Sorting and removing repeats gives
    // the tracker ascending, unique keys, the same form the contact keys have.
    triggerKeys.erase(std::unique(triggerKeys.begin(), triggerKeys.end()), triggerKeys.end());
    triggerPairs.Update(triggerKeys, [&](uint64_t key, ContactPhase phase, long) {
        uint32_t t = static_cast<uint32_t>(key >> 32), o = static_cast<uint32_t>(key & 0xFFFFFFFFu);
        TriggerEvent e;
        e.phase = phase;
        e.trigger = ColliderHandle(t);
        e.other = ColliderHandle(o);
        e.triggerBody = BodyHandle(colliders[t].body);
        e.otherBody = BodyHandle(colliders[o].body);
        e.triggerUser = colliders[t].desc.userValue;
        e.otherUser = colliders[o].desc.userValue;
        triggerEvents.push_back(e);
    });
}

}  // namespace eng::phys
