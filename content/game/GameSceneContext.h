#pragma once
// Objects of the game scene that several content builders attach to.

#include "engine_api/SceneObject.h"

namespace content {

struct GameSceneContext {
    /// The heads-up canvas that holds the mode bar, buttons and panels.
    eng::SceneObject canvas;
    /// The camera rig, tagged "Camera".
    eng::SceneObject cameraRig;
    /// The camera object under the rig, tagged "MainCamera".
    eng::SceneObject mainCamera;
    /// The placement controller's object, named "CreateCube".
    eng::SceneObject createCube;
    /// The music and sound object, named "BGM".
    eng::SceneObject bgm;
    /// The object carrying the stage manager, named "StageManager".
    eng::SceneObject stageManager;
    /// The break game's path cameras, its controls and the bowling toggle shown in cinema mode.
    eng::SceneObject cinemaSet;
    eng::SceneObject cinemaController;
    eng::SceneObject bowlingToggle;
};

}  // namespace content
