/*
 * Finds what a shot strikes while ignoring its own turret. Shooter reads the turret from the
 * shot's pool mark, and Cast filters hits through IsShooters, which climbs from the hit object to
 * its topmost parent.
 */
#include "game/destruction/ShotRay.h"

#include "engine_api/ShotPool.h"

namespace game {

eng::SceneObject ShotRay::Shooter(eng::SceneObject shot) {
    auto mark = shot.GetComponent<eng::PooledObject>();
    return mark ? mark->firedBy : eng::SceneObject{};
}

bool ShotRay::IsShooters(const eng::RaycastHit& hit, eng::SceneObject shooter) {
    // Without a shooter nothing is filtered, and Cast returns the plain raycast's hit.
    if (!shooter) return false;
    for (eng::SceneObject o = hit.gameObject(); o; o = o.parent())
        if (o == shooter) return true;
    return false;
}

bool ShotRay::Cast(eng::Physics& physics, const eng::Ray& ray, eng::RaycastHit& hit, float maxDistance,
                   int layerMask, eng::SceneObject shooter) {
    // A local result leaves the caller's hit untouched when Cast returns false.
    eng::RaycastHit first;
    if (!physics.Raycast(ray, first, maxDistance, layerMask, false)) return false;
    if (!IsShooters(first, shooter)) {
        hit = first;
        return true;
    }
    // Rare: the nearest collider is the shooter's own; look past it.
    for (const eng::RaycastHit& h : physics.RaycastAll(ray, maxDistance, layerMask, false))
        if (!IsShooters(h, shooter)) {
            hit = h;
            return true;
        }
    return false;
}

}  // namespace game
