#pragma once
// The conveyor part of the game's content: the six conveyor piece templates (wired into the placement
// controller's template) and the buttons of the conveyor panel.

#include "content/game/GameSceneContext.h"
#include "engine_api/Component.h"

namespace eng {
class Engine;
}
namespace game {
class createCube;
}

namespace content {

namespace templates {
inline constexpr const char* kConveyorStraight1M = "ConveyorStraight1M";
inline constexpr const char* kConveyorStraight2M = "ConveyorStraight2M";
inline constexpr const char* kConveyorUp = "ConveyorUp";
inline constexpr const char* kConveyorDown = "ConveyorDown";
inline constexpr const char* kConveyorRight = "ConveyorRight";
inline constexpr const char* kConveyorLeft = "ConveyorLeft";
}  // namespace templates

/// Registers the six piece templates and gives them to the placement controller's template (call
/// after the core templates).
void RegisterConveyorTemplates(eng::Engine& engine);
/// Fills the scene's conveyor panel ("ConveyorPanel") with the piece buttons "Conveyor0" ..
/// "Conveyor5" and the auto/free switch "ConveyorAuto".
void BuildConveyorPanel(eng::Engine& engine, GameSceneContext& scene, eng::Ref<game::createCube> controller);

}  // namespace content
