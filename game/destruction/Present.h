#pragma once
// A present that bursts: from its first frame in the scene it detonates ten times between 4 and 13
// seconds of game time (none at 6 s, two at 13 s), then removes itself.

#include "game/destruction/TimedBurst.h"

namespace game {

class Present : public eng::ComponentT<Present, TimedBurst> {
  public:
    /// The present's schedule; the first blast 0.6 below its centre.
    Present();
};

}  // namespace game
