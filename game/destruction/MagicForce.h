#pragma once
// Pushes whatever body lies under the held first mouse button away from the camera: a steady force
// at the point under the pointer, added again every frame while the button is held.

#include "engine_api/Component.h"

namespace game {

class MagicForce : public eng::ComponentT<MagicForce> {
  public:
    /// The push, newtons along the line from the camera to the point under the pointer.
    static constexpr float kForce = 50;
    void Update() override;
};

}  // namespace game
