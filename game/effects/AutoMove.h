#pragma once
// Drifts and spins its object; both speeds fade by `lessSpeed` per second, so it slows down
// exponentially (0 keeps it steady).

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace game {

class AutoMove : public eng::ComponentT<AutoMove> {
  public:
    /// Local units and degrees per second; both decay in place.
    eng::Vector3 moveSpeed{0, 0, 0};
    eng::Vector3 rotSpeed{0, 0, 0};
    float lessSpeed = 0;

    void Update() override;
};

}  // namespace game
