#include "game/destruction/ShakeRequest.h"

#include <variant>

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

bool IsCinemaMode(eng::Engine& engine) {
    for (const auto& [name, provider] : engine.reportStatics().providers()) {
        if (name != "isCinemaMode" || !provider) continue;
        eng::ReportStatics::Value v = provider();
        if (const bool* b = std::get_if<bool>(&v)) return *b;
        if (const int64_t* i = std::get_if<int64_t>(&v)) return *i != 0;
        return false;
    }
    return false;
}

}  // namespace game
