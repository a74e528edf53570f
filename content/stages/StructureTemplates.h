#pragma once
// The ready-made structures: block buildings for the structure panel's first list and demolition
// buildings (pieces tagged "Breakable", bonded into one body) for its second list and the break game.

#include "engine_api/Engine.h"

namespace content::structures {

/// A structure template and its place in the panel's order (its sort key; keys are distinct).
struct StructureEntry {
    const char* templateName;
    int key;
};

/// The block structures (roots carry `Structure`), in registration order.
inline constexpr StructureEntry kBlockStructures[] = {
    {"StructureTower", 10},     {"StructureTwinTowers", 20}, {"StructurePyramid", 30},
    {"StructureCastle", 40},    {"StructureBridge", 50},     {"StructureSkyscraper", 60},
    {"StructureWindmill", 70},  {"StructureDam", 80},        {"StructureStaircase", 90},
    {"StructureDominoes", 100},
};
/// The demolition structures (roots carry `StructureDemolition`), also the break game's pool.
inline constexpr StructureEntry kDemolitionStructures[] = {
    {"DemolitionBrickWall", 10},  {"DemolitionBrickTower", 20}, {"DemolitionHouse", 30},
    {"DemolitionColumnHall", 40}, {"DemolitionGatehouse", 50},  {"DemolitionSilo", 60},
};

/// Registers every template of kBlockStructures.
void RegisterBlockStructures(eng::Engine& e);
/// Registers every template of kDemolitionStructures.
void RegisterDemolitionStructures(eng::Engine& e);

/// Where the panel builds structures: in front of the start camera, inside the clearing box.
inline constexpr float kBuildZ = 10;

}  // namespace content::structures
