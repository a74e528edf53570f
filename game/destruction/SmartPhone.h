#pragma once
// A phone that bursts: from its first frame in the scene it detonates three times after random waits
// (the first 5-10 s in, then 1-5 s and 0.5-1.5 s later), then removes itself.

#include "game/destruction/TimedBurst.h"

namespace game {

class SmartPhone : public eng::ComponentT<SmartPhone, TimedBurst> {
  public:
    /// The phone's schedule; the first blast 0.25 left of and below its centre.
    SmartPhone();
};

}  // namespace game
