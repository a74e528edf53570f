#pragma once
// A phone that bursts: from its first frame in the scene it detonates three times after random waits
// (the first 5-10 s in), then removes itself.

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Math.h"

namespace game {

class SmartPhone : public eng::ComponentT<SmartPhone> {
  public:
    void Start() override;
    /// Detonations created so far.
    int detonationCount() const { return count_; }

  private:
    eng::Coroutine StartDeath();
    void Detonate(eng::Vector3 at);
    eng::SceneObject detonate;
    float dir = 0.25f;
    eng::Vector3 pos;
    int count_ = 0;
};

}  // namespace game
