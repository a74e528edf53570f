#pragma once
// The game scene's show buttons ("WowDecor", "WowNuke", "WowShow") and the `Wow` component behind them.

namespace eng {
class Engine;
}

namespace content {

struct GameSceneContext;

/// Builds the buttons on the scene's canvas, wired to the camera rig, music, settings and controller.
void BuildWowPanel(eng::Engine& engine, GameSceneContext& scene);

}  // namespace content
