#pragma once
// The settings panel of the game scene: four quality toggles, the camera-shake toggle and the camera
// speed, game speed and gravity sliders, wired to the placement controller and their components.
// It is built inactive (after its controls have started); opening and closing belong to the panels.

#include "engine_api/Component.h"
#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}
namespace game {
class createCube;
}

namespace content {

/// Builds "SettingPanel" under `canvas` and hands its toggles and speed slider to `controller`.
eng::SceneObject BuildSettingsPanel(eng::Engine& engine, eng::SceneObject canvas,
                                    eng::Ref<game::createCube> controller);

}  // namespace content
