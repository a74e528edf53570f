/*
 * Scaling by the frame time keeps the turning speed independent of the frame rate.
 */
#include "game/effects/ObjectRotater.h"

#include "engine_api/Engine.h"

namespace game {

void ObjectRotater::Update() {
    gameObject().Rotate({0, rotateSpeed * engine().time().deltaTime(), 0});
}

}  // namespace game
