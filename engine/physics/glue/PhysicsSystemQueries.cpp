// Raycasts and overlaps on the world, mapped back to collider components; destroyed objects are skipped.
#include <algorithm>

#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectStore.h"
#include "engine/physics/glue/GlueHelpers.h"
#include "engine/physics/glue/PhysicsSystem.h"
#include "engine_api/Engine.h"

namespace eng {

using glue::Encode;

namespace {

// Bullet works in single precision: an "infinite" ray is cut to a length it can represent safely.
constexpr float kLongestRay = 1e6f;

phys::TriggerQuery Triggers(bool hit) {
    return hit ? phys::TriggerQuery::Include : phys::TriggerQuery::Ignore;
}

// The cast keeps the bit pattern, so a layer mask of -1 becomes 0xFFFFFFFF and selects all 32
// layers.
uint32_t Mask(int layerMask) {
    return static_cast<uint32_t>(layerMask);
}

}  // namespace

// A collider and its object can be marked for destruction separately, so both marks are tested,
// after checking that the user value still resolves at all.
bool PhysicsSystem::Wanted(uint64_t colliderUser) const {
    auto* c = glue::Resolve<Collider>(engine_, colliderUser);
    if (!c || EngineAccess::Store(engine_).components[EngineAccess::Index(*c)].destroying) return false;
    SceneObject o = c->gameObject();
    return o && !o.isDestroying();
}

// The rigidbody reference may come out empty, which RaycastHit::transform handles by falling back
// to the collider's object. Callers here run Wanted first, so the collider itself is known to
// resolve.
RaycastHit PhysicsSystem::MakeHit(const phys::RaycastHit& h) {
    RaycastHit out;
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    out.collider = Ref<Collider>(glue::Resolve<Collider>(engine_, h.colliderUserValue));
    out.rigidbody = Ref<Rigidbody>(glue::Resolve<Rigidbody>(engine_, h.bodyUserValue));
    return out;
}

// Asks for the single nearest hit first and collects all hits only when that one is being
// destroyed. `hit` is written only when the result is true; on false the caller's value stays as
// it was.
bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                            bool hitTriggers) {
    SyncForQuery();
    Vector3 dir = ray.direction.Normalized();
    // A direction that still has no length after normalising cannot be cast. Writing the test as
    // !(maxDistance > 0) turns away NaN along with zero and negative lengths.
    if (dir.SqrMagnitude() == 0 || !(maxDistance > 0)) return false;
    float dist = std::min(maxDistance, kLongestRay);
    auto nearest = world_.Raycast(ray.origin, dir, dist, Mask(layerMask), Triggers(hitTriggers));
    if (!nearest) return false;
    if (Wanted(nearest->colliderUserValue)) {
        hit = MakeHit(*nearest);
        return true;
    }
    // The nearest collider is on its way out: take the nearest one that is not.
    for (const phys::RaycastHit& h :
         world_.RaycastAll(ray.origin, dir, dist, Mask(layerMask), Triggers(hitTriggers)))
        if (Wanted(h.colliderUserValue)) {
            // Taking the first wanted hit as the nearest relies on world_.RaycastAll returning its
            // hits ordered by distance.
            hit = MakeHit(h);
            return true;
        }
    return false;
}

// Hits keep the order in which the world returns them. A zero direction or a length that is not
// positive gives an empty list.
std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                  bool hitTriggers) {
    SyncForQuery();
    std::vector<RaycastHit> out;
    Vector3 dir = ray.direction.Normalized();
    if (dir.SqrMagnitude() == 0 || !(maxDistance > 0)) return out;
    float dist = std::min(maxDistance, kLongestRay);
    for (const phys::RaycastHit& h :
         world_.RaycastAll(ray.origin, dir, dist, Mask(layerMask), Triggers(hitTriggers)))
        if (Wanted(h.colliderUserValue)) out.push_back(MakeHit(h));
    return out;
}

// The sync comes first so that the world is queried with the poses the objects have now; what the
// world reports is then filtered by Wanted.
std::vector<Ref<Collider>> PhysicsSystem::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                        bool hitTriggers) {
    SyncForQuery();
    std::vector<Ref<Collider>> out;
    for (const phys::OverlapHit& h :
         world_.OverlapSphere(center, radius, Mask(layerMask), Triggers(hitTriggers)))
        if (Wanted(h.colliderUserValue))
            out.emplace_back(glue::Resolve<Collider>(engine_, h.colliderUserValue));
    return out;
}

std::vector<Ref<Collider>> PhysicsSystem::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                                     int layerMask, bool hitTriggers) {
    SyncForQuery();
    std::vector<Ref<Collider>> out;
    for (const phys::OverlapHit& h :
         world_.OverlapBox(center, halfExtents, rotation, Mask(layerMask), Triggers(hitTriggers)))
        if (Wanted(h.colliderUserValue))
            out.emplace_back(glue::Resolve<Collider>(engine_, h.colliderUserValue));
    return out;
}

SceneObject RaycastHit::gameObject() const {
    return collider.gameObject();
}

// A collider on a child object reports the object holding the rigidbody, and only a hit without
// one reports the collider's own object.
SceneObject RaycastHit::transform() const {
    SceneObject body = rigidbody.gameObject();
    return body ? body : collider.gameObject();
}

}  // namespace eng
