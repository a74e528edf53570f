#pragma once
// Launches a firework shell from a random point of a row every `every` seconds (the fireworks sample).

#include "engine_api/Component.h"

namespace content {

class FireworkVolley : public eng::ComponentT<FireworkVolley> {
  public:
    float every = 0.45f;
    /// Half the length of the launch row along x.
    float halfWidth = 18;

    void Update() override;

  private:
    float untilNext_ = 0;
};

}  // namespace content
