#pragma once
// The game scene (build index 1): the sandbox the player builds in and destroys.

namespace eng {
class Engine;
}

namespace content {
void RegisterGameTemplates(eng::Engine& engine);
void BuildGameScene(eng::Engine& engine);
}  // namespace content
