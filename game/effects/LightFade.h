#pragma once
// Fades its object's light from the intensity it starts with to nothing over `fadeSec`, then
// switches the light off: a burst's flash lights its surroundings briefly instead of for as long
// as its sparks fly.

#include "engine_api/Component.h"

namespace game {

class LightFade : public eng::ComponentT<LightFade> {
  public:
    /// Seconds from the first frame until the light is out.
    float fadeSec = 0.5f;

    void Start() override;
    void Update() override;

  private:
    float peak_ = 0;
    float age_ = 0;
};

}  // namespace game
