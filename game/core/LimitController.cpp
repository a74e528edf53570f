/*
 * Gives a prop's slot back through the controller when the object is destroyed, and counts it
 * again when the object is remade.
 */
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

void LimitController::TakeSlotAgain(createCube& controller, eng::SceneObject o) {
    auto limit = o ? o.GetComponent<LimitController>() : eng::Ref<LimitController>();
    // A number outside props2Count is skipped, as it would index past the counts.
    if (limit && limit->propsNum >= 0 && limit->propsNum < static_cast<int>(controller.props2Count.size()))
        ++controller.props2Count[static_cast<size_t>(limit->propsNum)];
}

}  // namespace game
