#pragma once
// The camera ui part of the game's content: templates registered once, scene parts per load.

#include <vector>

#include "content/game/GameSceneContext.h"
#include "engine_api/SceneManager.h"

namespace eng {
class Engine;
}

namespace content {
/// Registers this part's templates in the template store (once per engine).
void RegisterCameraUiTemplates(eng::Engine& engine);
/// The rendering of the game scene's music in small pieces, for a load to run before
/// BuildCameraUiScene; none once this engine has the music.
std::vector<eng::SceneManager::Builder> GameMusicSteps(eng::Engine& engine);
/// Adds this part's objects to a freshly built game scene (rendering the music first if no
/// GameMusicSteps ran).
void BuildCameraUiScene(eng::Engine& engine, GameSceneContext& scene);
}  // namespace content
