#pragma once
// Sits next to the BlastEffect of the missile-craft effect: starts its removal clock on the first frame.

#include "engine_api/Component.h"

namespace game {

class DetonatorMissileCraft : public eng::ComponentT<DetonatorMissileCraft> {
  public:
    DetonatorMissileCraft() { receivesUpdates_ = false; }
    void Start() override;
};

}  // namespace game
