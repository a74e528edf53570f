#include "game/destruction/TankViewHud.h"

#include "engine_api/Engine.h"
#include "game/core/GlobalVariables.h"

namespace game {

void TankViewHud::Start() {
    targets_.clear();
    for (const std::string& name : hideNames)
        if (eng::SceneObject o = engine().Find(name)) targets_.push_back(o);
    hidden_.assign(targets_.size(), false);
}

// After every Update, so the view entered or left this frame shows the right interface in this frame.
void TankViewHud::LateUpdate() {
    const bool tankView = GlobalVariables::nowCameraMode == 1;
    for (size_t i = 0; i < targets_.size(); ++i) {
        eng::SceneObject o = targets_[i];
        if (!o) continue;
        if (tankView && o.activeSelf()) {
            o.SetActive(false);
            hidden_[i] = true;
        } else if (!tankView && hidden_[i]) {
            o.SetActive(true);
            hidden_[i] = false;
        }
    }
}

}  // namespace game
