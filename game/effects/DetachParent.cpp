/*
 * An empty handle as the parent means none, and `true` keeps the world placement.
 */
#include "game/effects/DetachParent.h"

#include "engine_api/Engine.h"

namespace game {

void DetachParent::Start() {
    gameObject().SetParent({}, true);
}

}  // namespace game
