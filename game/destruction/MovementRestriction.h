#pragma once
// Keeps its object inside a fixed box: every frame its position is clamped to [minPos, maxPos] on each
// axis (x, then z, then y). A body put back loses its speed through the wall it was put back on.

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace game {

class MovementRestriction : public eng::ComponentT<MovementRestriction> {
  public:
    /// The clamped position of the last frame.
    eng::Vector3 pos;
    eng::Vector3 maxPos{36, 100, 36};
    eng::Vector3 minPos{-36, 0, -36};
    void Update() override;
};

}  // namespace game
