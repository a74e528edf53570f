/*
 * Turns the object in fixed steps, so its speed follows the frame rate.
 */
#include "game/core/cube.h"

namespace game {

void cube::Update() {
    transform().Rotate({0.7f, 0.5f, 0.1f});
}

}  // namespace game
