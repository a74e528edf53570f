#pragma once
// The explosion tools' part of the game's content: the six explosion effects (with their scorch decals),
// the burning effect of plasma blasts, the explosive balls, the target pile, and in the game scene the
// tools with their controller and the panel that opens them.

#include "content/game/GameSceneContext.h"
#include "engine_api/Component.h"

namespace eng {
class Engine;
}
namespace game {
class createCube;
}

namespace content {

namespace templates {
/// Explosion effects, in the order of the tools' effect choice.
inline constexpr const char* kExplosionEffects[] = {"FxBigExplosion",    "FxDustExplosion",
                                                    "FxEnergyExplosion", "FxPlasmaExplosion",
                                                    "FxSmallExplosion",  "FxTinyExplosion"};
/// Explosive balls, in the same order.
inline constexpr const char* kExplosiveBalls[] = {"BallBigExplosion",    "BallDustExplosion",
                                                  "BallEnergyExplosion", "BallPlasmaExplosion",
                                                  "BallSmallExplosion",  "BallTinyExplosion"};
/// What burns on the objects a plasma blast hits.
inline constexpr const char* kPlasmaBurn = "PlasmaBurn";
/// The pile the tools are tried on.
inline constexpr const char* kExplosiveTarget = "ExplosiveTarget";
}  // namespace templates

/// Registers the templates above (once per engine).
void RegisterExplosiveTemplates(eng::Engine& engine);
/// Adds the tools, their controller, the "Explosives" panel and its open button to a game scene.
void BuildExplosiveTools(eng::Engine& engine, GameSceneContext& scene, eng::Ref<game::createCube> controller);

}  // namespace content
