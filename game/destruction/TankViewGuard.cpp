#include "game/destruction/TankViewGuard.h"

#include "game/core/GlobalVariables.h"
#include "game/destruction/TankFireSystem.h"
#include "game/destruction/TankMover.h"

namespace game {

void TankViewGuard::LateUpdate() {
    if (GlobalVariables::nowCameraMode != 1) {
        droveTank_ = false;
        return;
    }
    auto controls = gameObject().GetComponent<TankFireSystem>();
    if (!controls) return;
    // The tank registers on its first frame, a frame after the view began: wait for it.
    if (controls->tank()) {
        droveTank_ = true;
        return;
    }
    if (!droveTank_) return;
    droveTank_ = false;
    if (createCube* c = controller.get()) c->ReturnTankMode();
}

}  // namespace game
