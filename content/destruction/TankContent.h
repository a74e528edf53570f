#pragma once
// The tank's weapons and driving (put onto the tank template of the second prop panel) and the tank
// view's canvas "CanvasTank" with its fire, weapon, aim, blow-up and exit buttons.

#include "engine_api/Component.h"
#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}
namespace game {
class createCube;
}

namespace content {

/// Makes `tank` drivable: its driver, the launcher with the minigun, the small-rocket salvo and the
/// heavy rocket on `head` (whose children "Muzzle*" are where rounds leave) and the head's automatic aim.
void ArmTank(eng::Engine& e, eng::SceneObject tank, eng::SceneObject head);

/// Builds the canvas "CanvasTank" (disabled until tank view) and hands it to the controller.
void BuildTankCanvas(eng::Engine& e, eng::Ref<game::createCube> controller);

}  // namespace content
