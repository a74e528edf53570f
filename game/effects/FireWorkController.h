#pragma once
// Removes a firework thirteen seconds after its first frame, when its last stars are long out.

#include "engine_api/Component.h"

namespace game {

class FireWorkController : public eng::ComponentT<FireWorkController> {
  public:
    void Start() override;
};

}  // namespace game
