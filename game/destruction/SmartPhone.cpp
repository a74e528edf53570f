/*
 * Sets up a three-step burst through fields inherited from TimedBurst.
 */
#include "game/destruction/SmartPhone.h"

namespace game {

SmartPhone::SmartPhone() {
    kind_ = "SmartPhone";
    schedule = {{5, 10, 1}, {1, 5, 1}, {0.5f, 1.5f, 1}};
    firstOffset = {-0.25f, -0.25f, 0};
}

}  // namespace game
