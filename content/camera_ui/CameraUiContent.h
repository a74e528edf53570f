#pragma once
// The camera ui part of the game's content: templates registered once, scene parts per load.

#include "content/game/GameSceneContext.h"

namespace eng {
class Engine;
}

namespace content {
/// Registers this part's templates in the template store (once per engine).
void RegisterCameraUiTemplates(eng::Engine& engine);
/// Adds this part's objects to a freshly built game scene.
void BuildCameraUiScene(eng::Engine& engine, GameSceneContext& scene);
}  // namespace content
