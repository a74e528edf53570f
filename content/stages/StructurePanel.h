#pragma once
// The structure manager of the game scene with its lists, and the structure panel's controls.

#include "content/game/GameSceneContext.h"
#include "engine_api/Engine.h"

namespace content {

/// Registers the block and demolition structure templates.
void RegisterStructureTemplates(eng::Engine& e);
/// Creates the "StructureManager" with both lists and fills the structure panel: "StructurePrev",
/// "StructureNext", "StructureBuild", the number label and the "COUNT : n" label (tagged
/// "StructureCount"). The buttons that open the panel choose the list.
void BuildStructures(eng::Engine& e, GameSceneContext& scene);

}  // namespace content
