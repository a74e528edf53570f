/*
 * Finds the rig anew on each call, so no reference is kept that could outlive a replaced camera
 * rig.
 */
#include "game/destruction/ShakeRequest.h"

#include "engine_api/Engine.h"
#include "game/destruction/IShakeCamera.h"

namespace game {

bool RequestCameraShake(eng::Engine& engine, const std::string& mode) {
    eng::SceneObject rig = engine.FindWithTag("Camera");
    if (!rig) return false;
    eng::Ref<IShakeCamera> shaker = rig.GetComponent<IShakeCamera>();
    if (!shaker) return false;
    shaker->ShakeCamera(mode);
    return true;
}

}  // namespace game
