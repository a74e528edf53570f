// Raycasts and overlap queries.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/PhysicsLog.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace eng::phys {

using namespace physics;

namespace {

// Object-level gate shared by every query: ours, on a wanted layer, trigger rule respected.
bool ObjectWanted(const btBroadphaseProxy* proxy, uint32_t layerMask, bool triggers) {
    // A negative user index marks an object that is not one of the world's bodies, such as the
    // overlap probes below. A non-negative second index marks a trigger. The group is compared as
    // a set of layer bits, so one shared bit is enough, and WantedCollider still has to check the
    // layer of the collider that was hit.
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj->getUserIndex() < 0) return false;
    if (!triggers && obj->getUserIndex2() >= 0) return false;
    return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0;
}

// The collider slot behind a hit if it is on a wanted layer; kNoSlot otherwise.
uint32_t WantedCollider(const PhysicsWorld::Impl& w, const btCollisionObject* obj, int part, int index,
                        uint32_t layerMask) {
    uint32_t c = w.ResolveCollider(obj, part, index);
    if (c == kNoSlot) return kNoSlot;
    // The layer must be 0..31 for the shift to be defined. A collider on layer 3 passes with mask
    // 8, since 8 >> 3 is 1, and fails with mask 4.
    return (layerMask >> w.colliders[c].desc.layer) & 1u ? c : kNoSlot;
}

// Turns Bullet's ray callbacks into RaycastHit values. With `all` unset it holds at most one hit,
// the nearest so far; with `all` set it gathers every accepted hit in the order Bullet reports
// them, and CastRay sorts them afterwards.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& w;
    uint32_t layerMask;
    bool triggers, all;
    btVector3 from, to;
    std::vector<RaycastHit> hits;

    RayCollector(const PhysicsWorld::Impl& world, uint32_t mask, bool trig, bool everyHit, btVector3 f,
                 btVector3 t)
        : w(world), layerMask(mask), triggers(trig), all(everyHit), from(f), to(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectWanted(proxy, layerMask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_shapePart : -1;
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        uint32_t c = WantedCollider(w, r.m_collisionObject, part, index, layerMask);
        // Returning the unchanged fraction leaves the ray at its current length, so a collider on
        // an unwanted layer does not hide what lies behind it.
        if (c == kNoSlot) return m_closestHitFraction;
        // Bullet says per hit whether the normal is already in world space. If not, the object's
        // rotation is applied.
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = w.ColliderHandle(c);
        hit.body = w.BodyHandle(w.colliders[c].body);
        hit.colliderUserValue = w.colliders[c].desc.userValue;
        hit.bodyUserValue = w.bodies[w.colliders[c].body].userValue;
        // The fraction runs from 0 at `from` to 1 at `to`: on a ray 10 long, 0.25 gives a distance
        // of 2.5.
        btVector3 point = from.lerp(to, r.m_hitFraction);
        hit.point = FromBt(point);
        hit.normal = FromBt(normal.normalized());
        hit.distance = (point - from).length();
        m_collisionObject = r.m_collisionObject;
        if (all) {
            hits.push_back(hit);
            // The closest fraction is never lowered in this mode, so Bullet keeps reporting hits
            // over the whole ray.
            return m_closestHitFraction;
        }
        // Lowering the fraction clips the ray, so later reports can only be nearer and each may
        // replace the stored hit.
        m_closestHitFraction = r.m_hitFraction;
        hits.assign(1, hit);
        return r.m_hitFraction;
    }
};

// Gathers the collider slots that touch the probe. A collider with several contact points is added
// several times, so users of `found` must remove duplicates.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld::Impl& w;
    const btCollisionObject* probe;
    uint32_t layerMask;
    bool triggers;
    std::vector<uint32_t> found;

    OverlapCollector(const PhysicsWorld::Impl& world, const btCollisionObject* p, uint32_t mask, bool trig)
        : w(world), probe(p), layerMask(mask), triggers(trig) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectWanted(proxy, layerMask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                             const btCollisionObjectWrapper* w1, int part1, int index1) override {
        // Bullet also reports points where the shapes are close but still apart. Their distance is
        // positive and they are dropped, while exact touching at 0 counts.
        if (cp.getDistance() > 0) return 0;
        // The probe may arrive as either of the two objects, so the part and index must be taken
        // from the side that is not the probe.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* obj = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        uint32_t c = probeFirst ? WantedCollider(w, obj, part1, index1, layerMask)
                                : WantedCollider(w, obj, part0, index0, layerMask);
        if (c != kNoSlot) found.push_back(c);
        return 0;
    }
};

}  // namespace

namespace {

std::vector<RaycastHit> CastRay(const PhysicsWorld::Impl& w, Vector3 origin, Vector3 direction,
                                float maxDistance, uint32_t layerMask, TriggerQuery triggers, bool all) {
    Vector3 dir = direction.Normalized();
    // The negated comparison also rejects a NaN distance. A zero direction gives no ray at all.
    if (dir.SqrMagnitude() == 0 || !(maxDistance > 0)) return {};
    // Bullet needs a finite end point, so an infinite maxDistance becomes 1e5, and so does any
    // larger value.
    float reach = std::min(maxDistance, 1e5f);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
    if (!std::isfinite(from.length2()) || !std::isfinite(to.length2())) {
        LogWarning("ray is not finite");
        return {};
    }
    RayCollector cb(w, layerMask, triggers == TriggerQuery::Include, all, from, to);
    w.world.rayTest(from, to, cb);
    // Hits are sorted by distance but not merged by collider, and the order of equal distances is
    // not defined.
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // `hits` is a member of a local object, so without the move it would be copied on return.
    return std::move(cb.hits);
}

std::vector<OverlapHit> Overlap(const PhysicsWorld::Impl& w, btCollisionShape& shape, const btTransform& at,
                                uint32_t layerMask, TriggerQuery triggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);
    // The probe is never added to the world, and its negative index marks it as not being a body.
    // It only points to the shape, which therefore has to outlive the call.
    probe.setUserIndex(-1);
    OverlapCollector cb(w, &probe, layerMask, triggers == TriggerQuery::Include);
    // contactTest only reads the world; Bullet's signature is not const.
    const_cast<btDiscreteDynamicsWorld&>(w.world).contactTest(&probe, cb);
    // Sorting brings repeated slots together for unique() and gives the results the collider order
    // the header promises.
    std::sort(cb.found.begin(), cb.found.end());
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    std::vector<OverlapHit> out;
    out.reserve(cb.found.size());
    for (uint32_t c : cb.found) {
        uint32_t body = w.colliders[c].body;
        out.push_back({w.ColliderHandle(c), w.BodyHandle(body), w.colliders[c].desc.userValue,
                       w.bodies[body].userValue});
    }
    return out;
}

// Whether a sphere touches a box, a ball or a capsule, worked out directly; false in `known` for
// other shapes, which go through Bullet's general contact test instead.
bool SphereTouchesSimpleShape(const btCollisionShape& shape, const btTransform& at, const btVector3& center,
                              float radius, bool& known) {
    known = true;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // The half extents with margin are the box's full size. Clamping the centre, in box
            // axes, gives the nearest point of the box. With half extents of 1, a centre at (2, 0,
            // 0) and radius 1, that point is (1, 0, 0) and the squared distance 1 equals the
            // squared radius, so touching counts. A centre inside the box clamps to itself, at
            // distance 0.
            const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const btVector3 local = at.invXform(center);
            btVector3 nearest(std::clamp(local.x(), -h.x(), h.x()), std::clamp(local.y(), -h.y(), h.y()),
                              std::clamp(local.z(), -h.z(), h.z()));
            return (local - nearest).length2() <= radius * radius;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
            return (center - at.getOrigin()).length2() <= reach * reach;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(shape);
            const int up = cap.getUpAxis();
            const btVector3 local = at.invXform(center);
            btVector3 onAxis(0, 0, 0);
            // The half height covers only the straight part, so the capsule is treated as a
            // segment thickened by its radius. With half height 1, radius 0.5 and a sphere of
            // radius 0.5 centred at 2 on the axis, the nearest axis point is 1 and the distance 1
            // equals the reach, so they touch.
            onAxis[up] = std::clamp(local[up], -cap.getHalfHeight(), cap.getHalfHeight());
            const float reach = radius + cap.getRadius();
            return (local - onAxis).length2() <= reach * reach;
        }
        default:
            known = false;
            return false;
    }
}

// Sphere overlaps test boxes, balls and capsules (the shapes of nearly every body) directly, which is
// many times cheaper than the general contact test; other shapes of a candidate take the general test.
std::vector<OverlapHit> OverlapSphereFast(const PhysicsWorld::Impl& w, float radius, const btVector3& center,
                                          uint32_t layerMask, TriggerQuery triggers) {
    // Broadphase callback that lists objects whose bounding boxes meet the sphere's box. These are
    // only candidates, since a box can overlap where the shapes do not. Returning true keeps the
    // search going.
    struct Candidates : btBroadphaseAabbCallback {
        uint32_t layerMask;
        bool triggers;
        std::vector<const btCollisionObject*> objects;
        bool process(const btBroadphaseProxy* proxy) override {
            if (ObjectWanted(proxy, layerMask, triggers))
                objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } candidates;
    candidates.layerMask = layerMask;
    candidates.triggers = triggers == TriggerQuery::Include;
    const btVector3 reach(radius, radius, radius);
    const_cast<btDiscreteDynamicsWorld&>(w.world).getBroadphase()->aabbTest(center - reach, center + reach,
                                                                            candidates);
    std::vector<uint32_t> found;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
    probe.setUserIndex(-1);
    // Maps a child index to its collider slot and applies the layer check per collider, as the
    // object's group may cover other layers too.
    auto keep = [&](const btCollisionObject* obj, int index) {
        uint32_t c = WantedCollider(w, obj, -1, index, layerMask);
        if (c != kNoSlot) found.push_back(c);
    };
    for (const btCollisionObject* obj : candidates.objects) {
        const btCollisionShape* shape = obj->getCollisionShape();
        const btTransform& at = obj->getWorldTransform();
        bool general = false;
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            // The first child of another shape ends the loop and sends the whole object to the
            // general test. Children already kept may then be found again, which the duplicate
            // removal below takes care of.
            for (int i = 0; i < compound->getNumChildShapes() && !general; ++i) {
                bool known = false;
                // A child's transform is relative to the compound, so it is combined with the
                // object's to get its world pose.
                bool touches = SphereTouchesSimpleShape(
                    *compound->getChildShape(i), at * compound->getChildTransform(i), center, radius, known);
                if (!known)
                    general = true;
                else if (touches)
                    keep(obj, i);
            }
        } else {
            bool known = false;
            if (SphereTouchesSimpleShape(*shape, at, center, radius, known)) keep(obj, 0);
            general = !known;
        }
        if (!general) continue;
        // A fresh collector is used per object, and its slots join those found directly, so both
        // routes go through the same sorting and merging.
        OverlapCollector cb(w, &probe, layerMask, triggers == TriggerQuery::Include);
        const_cast<btDiscreteDynamicsWorld&>(w.world).contactPairTest(
            &probe, const_cast<btCollisionObject*>(obj), cb);
        found.insert(found.end(), cb.found.begin(), cb.found.end());
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<OverlapHit> out;
    out.reserve(found.size());
    for (uint32_t c : found) {
        uint32_t body = w.colliders[c].body;
        out.push_back({w.ColliderHandle(c), w.BodyHandle(body), w.colliders[c].desc.userValue,
                       w.bodies[body].userValue});
    }
    return out;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                uint32_t layerMask, TriggerQuery triggers) const {
    auto hits = CastRay(*impl_, origin, direction, maxDistance, layerMask, triggers, false);
    // With `all` false the collector holds at most one hit, so the front is the nearest.
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, TriggerQuery triggers) const {
    return CastRay(*impl_, origin, direction, maxDistance, layerMask, triggers, true);
}

std::vector<OverlapHit> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                    TriggerQuery triggers) const {
    // The negated comparison rejects zero, negative and NaN radii, and the second test rejects
    // infinity.
    if (!(radius > 0) || !std::isfinite(radius)) return {};
    return OverlapSphereFast(*impl_, radius, ToBt(center), layerMask, triggers);
}

std::vector<OverlapHit> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                                 uint32_t layerMask, TriggerQuery triggers) const {
    if (!(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0)) return {};
    btBoxShape box(ToBt(halfExtents));
    float minHalf = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    // Bullet takes the collision margin out of the half extents, so it has to stay smaller than
    // the thinnest one. A smallest half extent of 0.02 gets a margin of 0.01. setMargin keeps the
    // outer size of the box unchanged.
    if (minHalf < 0.08f) box.setMargin(minHalf * 0.5f);
    return Overlap(*impl_, box, ToBt(center, rotation), layerMask, triggers);
}

}  // namespace eng::phys
