#pragma once
// The rewind and instant-replay controls of the game scene: the recorder with its "Rewind" button
// (held) and badge, and the instant replay on the camera rig with its "Replay" button and banner.

#include "content/game/GameSceneContext.h"
#include "engine_api/Engine.h"

namespace content {

void BuildTimeControl(eng::Engine& e, GameSceneContext& scene);

}  // namespace content
