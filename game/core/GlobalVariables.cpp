/*
 * Defines the shared settings; ResetStatics repeats their initial values, so change both together.
 */
#include "game/core/GlobalVariables.h"

namespace game {

int GlobalVariables::nowCameraMode = 0;
bool GlobalVariables::isShakeCamera = false;
float GlobalVariables::speedValue = 0;

void GlobalVariables::ResetStatics() {
    nowCameraMode = 0;
    isShakeCamera = false;
    speedValue = 0;
}

}  // namespace game
