/*
 * Ages its object by frame time; a time equal to destroyTime still keeps it.
 */
#include "game/effects/AutoDestroy.h"

#include "engine_api/Engine.h"

namespace game {

void AutoDestroy::Update() {
    time += engine().time().deltaTime();
    if (time > destroyTime) engine().Destroy(gameObject());
}

}  // namespace game
