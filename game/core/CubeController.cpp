/*
 * Casts a ray along the cube's own up axis and keeps the hit cube with the greatest world height,
 * so the order of the hits does not matter.
 */
#include "game/core/CubeController.h"

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace game {

eng::Vector3 CubeController::TopPosition() const {
    eng::SceneObject self = gameObject();
    eng::Vector3 best = self.position();
    eng::Ray ray{best, self.up().Normalized()};
    for (const eng::RaycastHit& h : engine().physics().RaycastAll(ray, 100)) {
        eng::SceneObject o = h.gameObject();
        if (!o || o.isDestroying() || !o.CompareTag("Cube")) continue;
        eng::Vector3 p = o.position();
        if (p.y > best.y) best = p;
    }
    return best;
}

}  // namespace game
