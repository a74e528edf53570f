#pragma once
// Removes its object a set time after its first frame.

#include "engine_api/Component.h"

namespace game {

class SelfDestroy : public eng::ComponentT<SelfDestroy> {
  public:
    /// Seconds from the first frame to removal.
    float deathSec = 0;

    void Start() override;
};

}  // namespace game
