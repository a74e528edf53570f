#pragma once
// Removes its object five seconds after its first frame.

#include "engine_api/Component.h"

namespace game {

class DestroyObject : public eng::ComponentT<DestroyObject> {
  public:
    void Start() override;
};

}  // namespace game
