#pragma once
// Creating a detonation on behalf of an explosive that stays in the world (TNT block, present, phone):
// the blast pushes everything in range except the explosive's own body, so a present's repeated
// bursts or a TNT block's own detonation do not fling it hundreds of units away.

#include "engine_api/Engine.h"
#include "engine_api/Math.h"
#include "engine_api/SceneObject.h"

namespace game {

/// Creates a copy of `detonation` at `at` with the identity rotation; the blast of the copy will not
/// push `source`'s rigid body. Returns the copy (none when `detonation` is none).
eng::SceneObject SpawnDetonation(eng::Engine& engine, eng::SceneObject detonation, eng::Vector3 at,
                                 eng::SceneObject source);

}  // namespace game
