#pragma once
// Hides its object on the first frame, after the components below it have started. Lets a panel
// that opens later set up its controls (sliders that reset game speed and gravity) at scene start.

#include "engine_api/Component.h"

namespace game {

class DeactivateOnStart : public eng::ComponentT<DeactivateOnStart> {
  public:
    DeactivateOnStart() { receivesUpdates_ = false; }
    void Start() override { gameObject().SetActive(false); }
};

}  // namespace game
