/*
 * Polls the blast component on the same object until its fire count leaves zero, then swaps the
 * body for the visuals once and schedules the removal. The object has to outlive the blast because
 * the visuals play on it.
 */
#include "game/destruction/BlastAftermath.h"

#include "engine_api/Engine.h"
#include "engine_api/ExplosionEffect.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "game/destruction/ExplosionForce.h"

namespace game {

void BlastAftermath::Update() {
    if (fired_) return;
    eng::SceneObject self = gameObject();
    auto force = self.GetComponent<ExplosionForce>();
    if (!force || force->fireCount() == 0) return;
    fired_ = true;
    // The body is gone with the blast: no more drawing, no more collisions.
    for (auto& r : self.GetComponentsInChildren<eng::MeshRenderer>()) r->SetEnabled(false);
    for (auto& c : self.GetComponentsInChildren<eng::Collider>()) c->SetEnabled(false);
    // With its colliders off, a body still driven by physics could fall and carry the visuals
    // along.
    if (auto rb = self.GetComponent<eng::Rigidbody>()) rb->SetIsKinematic(true);
    if (auto visuals = self.GetComponent<eng::ExplosionEffect>()) {
        visuals->size = effectSize;
        visuals->Play();
    }
    engine().Destroy(self, removeAfter);
}

}  // namespace game
