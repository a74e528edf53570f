#pragma once
// Counts game time each frame and removes its object on the first frame past `destroyTime`.

#include "engine_api/Component.h"

namespace game {

class AutoDestroy : public eng::ComponentT<AutoDestroy> {
  public:
    float destroyTime = 5;
    /// Game seconds counted so far.
    float time = 0;

    void Update() override;
};

}  // namespace game
