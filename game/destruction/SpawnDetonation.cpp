#include "game/destruction/SpawnDetonation.h"

#include "game/destruction/ExplosionForce.h"

namespace game {

eng::SceneObject SpawnDetonation(eng::Engine& engine, eng::SceneObject detonation, eng::Vector3 at,
                                 eng::SceneObject source) {
    if (!detonation) return {};
    eng::SceneObject blast = engine.Instantiate(detonation, at, eng::Quaternion::Identity());
    // The copy's first frame (and so its blast) comes after this call, so the source is known in time.
    for (const eng::Ref<ExplosionForce>& force : blast.GetComponentsInChildren<ExplosionForce>())
        force->spawnedBy = source;
    return blast;
}

}  // namespace game
