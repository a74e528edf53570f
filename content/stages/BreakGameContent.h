#pragma once
// The break game's stations and controls in the game scene: a meadow with a ring of four stations,
// each with its look point, its camera path, its camera and driver and a trigger volume; the cinema
// camera that shows the live station; the first-visit explanation; the cinema controls.

#include "content/game/GameSceneContext.h"
#include "engine_api/Engine.h"

namespace content {

/// Builds the cinema set (inactive until the stage manager enters cinema mode) and the
/// "BreakGameManager"; fills scene.cinemaSet, scene.cinemaController and scene.bowlingToggle. Call
/// after the structures are built.
void BuildBreakGame(eng::Engine& e, GameSceneContext& scene);

}  // namespace content
