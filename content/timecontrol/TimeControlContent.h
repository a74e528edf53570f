#pragma once
// The rewind and instant-replay controls of the game scene: the recorder with its "Rewind" button
// (held) and badge, and the instant replay on the camera rig with its "Replay" button and banner.

#include "content/game/GameSceneContext.h"
#include "engine_api/Engine.h"

namespace content {

/// The recorder, the instant replay on the camera rig and their two buttons (build before the panels).
void BuildRewindControls(eng::Engine& e, GameSceneContext& scene);
/// What needs the rest of the scene: the statistics button, the explosion tools' key, the replay's
/// full-screen layer and the rewind badge (build last, on top of everything).
void BuildTimeControl(eng::Engine& e, GameSceneContext& scene);

}  // namespace content
