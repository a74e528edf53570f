/*
 * Start queues one delayed Destroy, so no per-frame countdown is needed.
 */
#include "game/effects/FireWorkController.h"

#include "engine_api/Engine.h"

namespace game {

void FireWorkController::Start() {
    engine().Destroy(gameObject(), 13);
}

}  // namespace game
