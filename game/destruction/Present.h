#pragma once
// A present that bursts: from its first frame in the scene it detonates ten times between 4 and 13
// seconds of game time (none at 6 s), then removes itself.

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Math.h"

namespace game {

class Present : public eng::ComponentT<Present> {
  public:
    void Start() override;
    /// Detonations created so far.
    int detonationCount() const { return count_; }

  private:
    eng::Coroutine StartDeath();
    void Detonate(eng::Vector3 at);
    eng::SceneObject detonate;
    float dir = 0.6f;
    eng::Vector3 pos;
    int count_ = 0;
};

}  // namespace game
