#pragma once
// The turrets: the placeable turret and the camera turrets with their eleven weapons (shot, beam, arc and
// flame templates, muzzle flashes, impacts, sounds), and the turret panel of the game scene.

#include "content/game/GameSceneContext.h"
#include "engine_api/Component.h"

namespace eng {
class Engine;
}

namespace game {
class TurretManager;
}

namespace content {

/// Registers the placeable turret under `name` and the weapons' templates (once per engine).
eng::SceneObject RegisterTurretTemplates(eng::Engine& engine, const char* name);
/// Mounts the camera turrets, builds the turret panel and wires them to `manager`.
void BuildTurretScene(eng::Engine& engine, GameSceneContext& scene, eng::Ref<game::TurretManager> manager);

}  // namespace content
