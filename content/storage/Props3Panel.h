#pragma once
// The third prop panel: one button per building block, named "Craft (n)" after its prop number, each
// selecting that prop; opened by "openProps3" and closed by "closeProps3".

namespace eng {
class Engine;
}

namespace content {

struct GameSceneContext;

/// Adds the panel (hidden at start) and its open button, and hands the controller its third-panel
/// templates and the panel's animator when the controller is already in the scene.
void BuildProps3Panel(eng::Engine& engine, GameSceneContext& scene);

}  // namespace content
