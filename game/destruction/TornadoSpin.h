#pragma once
// Turns its object about its own vertical axis at a steady rate (the tornado's funnel layers), on
// game time so slow motion slows it with the rest of the tornado.

#include "engine_api/Component.h"

namespace game {

class TornadoSpin : public eng::ComponentT<TornadoSpin> {
  public:
    /// Degrees per second; negative turns the other way.
    float speed = 180;
    void Update() override;
};

}  // namespace game
