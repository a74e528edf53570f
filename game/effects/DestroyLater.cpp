/*
 * Schedules the removal once, in Start, and leaves the timing to the engine.
 */
#include "game/effects/DestroyLater.h"

#include "engine_api/Engine.h"

namespace game {

void DestroyLater::Start() {
    engine().Destroy(gameObject(), delay);
}

}  // namespace game
