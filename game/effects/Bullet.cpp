/*
 * Times a shell and swaps it for a burst.
 */
#include "game/effects/Bullet.h"

#include "engine_api/Engine.h"

namespace game {

void Bullet::Update() {
    time += engine().time().deltaTime();
    if (time <= bombTime) return;
    eng::SceneObject spawned = engine().Instantiate(spawnTemplate);
    if (spawned) {
        spawned.LookAt(engine().random().onUnitSphere());
        spawned.SetPosition(gameObject().position());
    }
    engine().Destroy(gameObject());
    // Far below bombTime, so another Update before the removal takes effect cannot spawn a second
    // burst.
    time = -1e30f;
}

}  // namespace game
