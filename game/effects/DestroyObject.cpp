/*
 * Schedules its object's removal five seconds after Start runs.
 */
#include "game/effects/DestroyObject.h"

#include "engine_api/Engine.h"

namespace game {

void DestroyObject::Start() {
    engine().Destroy(gameObject(), 5);
}

}  // namespace game
