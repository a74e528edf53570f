#include "game/destruction/Present.h"

namespace game {

Present::Present() {
    kind_ = "Present";
    // Detonations at 4, 5, 7, 8, 9, 10, 11, 12 and twice at 13 seconds.
    schedule = {{4, 4, 1}, {1, 1, 1}, {2, 2, 1}, {1, 1, 1}, {1, 1, 1},
                {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 2}};
    firstOffset = {0, -0.6f, 0};
}

}  // namespace game
