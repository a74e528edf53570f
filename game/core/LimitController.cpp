#include "game/core/LimitController.h"

#include "engine_api/Engine.h"
#include "game/core/createCube.h"

namespace game {

void LimitController::Start() {
    createCubeSc = engine().Find("CreateCube").GetComponent<createCube>();
}

void LimitController::OnDestroy() {
    if (createCubeSc) createCubeSc->CalProps2Count(propsNum);
}

}  // namespace game
