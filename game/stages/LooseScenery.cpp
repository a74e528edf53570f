/*
 * Detaches its object from the parent once, at start.
 */
#include "game/stages/LooseScenery.h"

namespace game {

void LooseScenery::Start() {
    gameObject().SetParent({}, true);
}

}  // namespace game
