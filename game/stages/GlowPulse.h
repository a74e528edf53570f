#pragma once
// A glow that swells and dies away: scales its object up from nothing over `growTime`, holds, then
// shrinks it over `fadeTime`, fading the renderer's colour and a light on the object with it. The glow of
// a collapsing energy blast.

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace game {

class GlowPulse : public eng::ComponentT<GlowPulse> {
  public:
    float growTime = 0.3f;
    float holdTime = 1.2f;
    float fadeTime = 0.6f;
    /// Scale at full size.
    float maxScale = 4;
    /// Light intensity at full size (for a light on the same object).
    float maxIntensity = 3;

    void Update() override;

  private:
    float age_ = 0;
};

}  // namespace game
