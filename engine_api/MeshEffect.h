#pragma once
// A decoration that wraps a mesh: a glowing, slowly pulsing shell fitted around the drawn parts of
// another object (a placed prop gets one now and then).

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

class MeshEffect : public ComponentT<MeshEffect> {
  public:
    /// How far the shell stands off the wrapped mesh, as a fraction of its size.
    float margin = 0.12f;
    /// Pulses per second of the shell's size.
    float pulseRate = 1.5f;
    /// Fraction by which the shell grows and shrinks while pulsing.
    float pulseAmount = 0.06f;

    /// Fits this object around the drawn parts of `target` (its renderers and those of its
    /// children), in `target`'s own space; nothing when `target` draws nothing. The effect should be
    /// a child of `target` so that it follows it.
    void FitTo(SceneObject target);
    void Update() override;

  private:
    Vector3 fittedScale_{1, 1, 1};
    float phase_ = 0;
};

}  // namespace eng
