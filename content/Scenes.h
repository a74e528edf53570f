#pragma once
// The build list: "title" (0), "game" (1), the demo scenes and the samples (one capability each), plus
// every template, registered once.

namespace eng {
class Engine;
}

namespace content {
/// Registers every template and scene of the game with the engine.
void RegisterScenes(eng::Engine& engine);
}  // namespace content
