#pragma once
// The storage part of the game's content: templates registered once, scene parts per load.

#include "content/game/GameSceneContext.h"
#include "content/storage/IntroScene.h"

namespace eng {
class Engine;
}

namespace content {
/// Registers this part's templates in the template store (once per engine).
void RegisterStorageTemplates(eng::Engine& engine);
/// Adds this part's objects to a freshly built game scene.
void BuildStorageScene(eng::Engine& engine, GameSceneContext& scene);
}  // namespace content
