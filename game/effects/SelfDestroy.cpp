/*
 * `deathSec` is read once, in Start, so set it before then.
 */
#include "game/effects/SelfDestroy.h"

#include "engine_api/Engine.h"

namespace game {

void SelfDestroy::Start() {
    engine().Destroy(gameObject(), deathSec);
}

}  // namespace game
