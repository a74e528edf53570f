#pragma once
// The undo history of the game scene with its "Undo" and "Redo" buttons.

#include "content/game/GameSceneContext.h"
#include "engine_api/Engine.h"

namespace content {

/// Adds the "UndoHistory" object and, under the "Explosives" opener, the "Undo" and "Redo" buttons with
/// a short line saying what is never undone.
void BuildUndoControls(eng::Engine& e, GameSceneContext& scene);

}  // namespace content
