#pragma once
// The pieces the camera and panel content builds into the game scene, one builder per area.

#include "content/game/GameSceneContext.h"
#include "engine_api/Engine.h"
#include "game/camera_ui/UIManager.h"
#include "game/camera_ui/mainCamera.h"

namespace content {

/// The on-screen controls on their own canvas "ControlCanvas": the "Movement" and "Rotate" joysticks
/// and the "Climb" and "Descend" hold buttons.
eng::SceneObject BuildControlCanvas(eng::Engine& e, eng::Ref<game::mainCamera> camera);
/// The heads-up buttons on the main canvas: home, reset, sky, music, statistics, panels.
void BuildHudButtons(eng::Engine& e, GameSceneContext& scene, eng::Ref<game::UIManager> ui,
                     eng::Ref<game::mainCamera> camera);
/// Name of the holder of the right-hand column of buttons (settings, music, sky, statistics, hide).
extern const char* const kSideColumn;
/// Name of the holder of the joysticks and the UP and DOWN buttons on the control canvas.
extern const char* const kPadHolder;
/// The panels switched by the interface manager (stage, structure, conveyor, hide panel, the close
/// button of the settings panel), filled into `ui`.
void BuildSwitchedPanels(eng::Engine& e, GameSceneContext& scene, eng::Ref<game::UIManager> ui);
/// The first-visit explanation panel with its open and close buttons.
void BuildInfoPanel(eng::Engine& e, GameSceneContext& scene);
/// The frame-rate label under the object count.
void BuildFpsLabel(eng::Engine& e, GameSceneContext& scene);

}  // namespace content
