#pragma once
// The destruction part of the game's content: templates registered once, scene parts per load.

#include "content/game/GameSceneContext.h"

namespace eng {
class Engine;
}

namespace content {
/// Registers this part's templates in the template store (once per engine).
void RegisterDestructionTemplates(eng::Engine& engine);
/// Adds this part's objects to a freshly built game scene.
void BuildDestructionScene(eng::Engine& engine, GameSceneContext& scene);
}  // namespace content
