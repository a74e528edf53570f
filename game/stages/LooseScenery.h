#pragma once
// Marks a loose piece of stage scenery (a crate, a barrel, a snowman): on its first frame it leaves the
// stage's hierarchy and stands alone, so blasts throw it like any body and the clean-up volume removes
// it alone. It is scenery, not something the player placed, so it never changes the object count.

#include "engine_api/Component.h"

namespace game {

class LooseScenery : public eng::ComponentT<LooseScenery> {
  public:
    LooseScenery() { receivesUpdates_ = false; }
    void Start() override;
};

}  // namespace game
