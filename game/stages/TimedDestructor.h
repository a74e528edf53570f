#pragma once
// Removes its object `Lifetime` real seconds after it starts.

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"

namespace game {

class TimedDestructor : public eng::ComponentT<TimedDestructor> {
  public:
    TimedDestructor() { receivesUpdates_ = false; }
    /// Real seconds before the object is removed.
    float Lifetime = 1;

    void Start() override;

  private:
    eng::Coroutine Destructor();
};

}  // namespace game
