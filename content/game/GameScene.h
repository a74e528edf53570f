#pragma once
// The game scene (build index 1): the sandbox the player builds in and destroys.

#include <vector>

#include "engine_api/SceneManager.h"

namespace eng {
class Engine;
}

namespace content {
void RegisterGameTemplates(eng::Engine& engine);
/// The game scene's build in steps of a few milliseconds each (the music first, then the scene's
/// parts), for a background load to spread over frames.
std::vector<eng::SceneManager::Builder> PlanGameScene(eng::Engine& engine);
/// The whole game scene at once.
void BuildGameScene(eng::Engine& engine);
}  // namespace content
