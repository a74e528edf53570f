#pragma once
// Turns its object about its own vertical axis at a steady speed.

#include "engine_api/Component.h"

namespace game {

class ObjectRotater : public eng::ComponentT<ObjectRotater> {
  public:
    /// Degrees per second.
    float rotateSpeed = 10;

    void Update() override;
};

}  // namespace game
