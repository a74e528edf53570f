#pragma once
// Marks the floor that missiles strike; it has no fields and no behaviour of its own.

#include "engine_api/Component.h"

namespace game {

class MissileFloor : public eng::ComponentT<MissileFloor> {
  public:
    MissileFloor() { receivesUpdates_ = false; }
};

}  // namespace game
