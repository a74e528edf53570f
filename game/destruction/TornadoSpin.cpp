/*
 * Scales the turn by frame time: 180 over 0.02 s gives 3.6 degrees.
 */
#include "game/destruction/TornadoSpin.h"

#include "engine_api/Engine.h"

namespace game {

void TornadoSpin::Update() {
    gameObject().Rotate({0, speed * engine().time().deltaTime(), 0}, true);
}

}  // namespace game
