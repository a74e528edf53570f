#include "game/stages/PlasmaExploder.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "game/core/createCube.h"

namespace game {

void PlasmaExploder::Explode() {
    if (!CanExplode()) return;
    Exploder::Explode();
    --createCube::materialCounter;
    if (DamagingEffect)
        StartCoroutine(AddDamagingEffect(), "AddDamagingEffect");
    else
        // Nothing to attach: the hidden projectile would otherwise stay in the scene for good.
        engine().Destroy(gameObject());
}

void PlasmaExploder::DestroyExploder() {
    eng::SceneObject o = gameObject();
    for (auto& r : o.GetComponentsInChildren<eng::MeshRenderer>()) r->SetEnabled(false);
    if (auto c = o.GetComponent<eng::Collider>()) engine().Destroy(c.get());
    if (auto rb = o.GetComponent<eng::Rigidbody>()) {
        rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousSpeculative);
        rb->SetIsKinematic(true);
    }
}

eng::Coroutine PlasmaExploder::AddDamagingEffect() {
    // A copy: the list is the explosion's record and may be read by others meanwhile.
    const std::vector<eng::Ref<eng::Collider>> hit = BlownUpObjects;
    for (const eng::Ref<eng::Collider>& c : hit) {
        eng::SceneObject target = c.gameObject();
        if (!target || target.isDestroying() || target == gameObject()) continue;
        if ((ShowDamagingEffectOnLayer & (1 << target.layer())) == 0) continue;
        engine().Instantiate(DamagingEffect, target.position(), eng::Quaternion::Identity(), target);
        if (Delayed) co_await eng::WaitForEndOfFrame{};
    }
    engine().Destroy(gameObject());
}

}  // namespace game
