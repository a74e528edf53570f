#pragma once
// A ring of particle copies of one reference object: `circleValue` copies turned evenly about the
// kaleidoscope's forward axis, and (with `xMirror`) as many again mirrored in x. The particles follow
// the reference object every frame and take their colour from `color` over the system's playing time.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/ParticleSystem.h"

namespace game {

class Kaleidoscope : public eng::ComponentT<Kaleidoscope> {
  public:
    /// The reference object whose local position, rotation and scale every copy repeats.
    eng::SceneObject baseObject;
    int circleValue = 16;
    bool xMirror = true;
    /// Colour over the system's playing time (0 = start of its duration, 1 = end).
    std::vector<eng::ParticleColorKey> color;

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

    /// Copies kept: `circleValue`, twice that when mirrored.
    int particleTotal() const { return circleValue * mirror_mult_; }

  private:
    eng::Ref<eng::ParticleSystem> pe_;
    int mirror_mult_ = 1;
    void Refresh();
    eng::Color ColorNow() const;
};

}  // namespace game
