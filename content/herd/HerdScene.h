#pragma once
// The herd sample: the game scene with a herd of each animal grazing around food, for looking at the
// animals and for scripted runs that need them before the prop panels place them.

namespace eng {
class Engine;
}

namespace content {
void BuildHerdScene(eng::Engine& engine);
/// The game scene with one food prop and no animals (food left alone rots).
void BuildFoodScene(eng::Engine& engine);
}  // namespace content
