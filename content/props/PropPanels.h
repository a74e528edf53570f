#pragma once
// The first and second prop panels with their shop: one picture button per prop, price tags and check
// marks, the money labels, the buy dialog, the open and close buttons, and the controller's prop arrays.

namespace eng {
class Engine;
}

namespace content {

struct GameSceneContext;

/// Builds both panels (closed at start) and their open buttons, the buy dialog and the shop manager,
/// and hands the controller the panels' templates, heights, limits, gems, decorations and flight
/// paths. Also puts the floor on the ground layer that ground-only props need.
void BuildPropPanels(eng::Engine& engine, GameSceneContext& scene);

}  // namespace content
