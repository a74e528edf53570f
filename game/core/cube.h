#pragma once
// A decorative cube that spins about its own axes by a fixed angle every frame.

#include "engine_api/Component.h"

namespace game {

class cube : public eng::ComponentT<cube> {
  public:
    /// Turns by (0.7, 0.5, 0.1) degrees about its own axes (per frame, not per second).
    void Update() override;
};

}  // namespace game
