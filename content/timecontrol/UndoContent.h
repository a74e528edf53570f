#pragma once
// The undo history of the game scene with its "Undo" and "Redo" buttons.

#include "content/game/GameSceneContext.h"
#include "engine_api/Engine.h"

namespace content {

/// Adds the "UndoHistory" object and, under the prop-panel openers, the "Undo" and "Redo" buttons with a
/// short hint saying what is never undone. Build it before the panels, so that open panels cover it.
void BuildUndoControls(eng::Engine& e, GameSceneContext& scene);

}  // namespace content
