#pragma once
// Stages, structures and the break game in the game scene: the stage templates, the stage manager with
// its label and panel buttons, and (from the break-game content) the cinema set-up.

#include "content/game/GameSceneContext.h"
#include "engine_api/Engine.h"

namespace content {

/// Registers one template per stage arena (see StageCatalogue.h) and the structure templates.
void RegisterStageTemplates(eng::Engine& e);
/// Creates the "StageManager" object with the stage list. Call before the other builders, so that the
/// stage is built before anything else starts on the first frame.
void BuildStageManager(eng::Engine& e, GameSceneContext& scene);
/// Wires the stage manager to the scene built so far: the stage label, the stage panel's buttons, the
/// free camera, the cinema set-up and the elements hidden in cinema mode. Call after the other builders.
void BuildStageScene(eng::Engine& e, GameSceneContext& scene);

}  // namespace content
