#pragma once
// Swings its object back and forth along `moveSpeed` around where it started, once per `waveTime`.

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace game {

class AutoWaveMove : public eng::ComponentT<AutoWaveMove> {
  public:
    eng::Vector3 moveSpeed{0, 0, 0};
    /// Seconds of one whole swing.
    float waveTime = 1;
    float time = 0;

    void Start() override;
    void Update() override;

  private:
    eng::Vector3 default_pos_;
};

}  // namespace game
