#pragma once
// Gives a stage its own sky while it is built (a platform in space shows the night sky whatever the
// player's sky choice); the next scene start applies the player's choice again.

#include "engine_api/Component.h"

namespace game {

class StageSky : public eng::ComponentT<StageSky> {
  public:
    /// Night sky when true, daylight sky when false.
    bool night = true;
    void Start() override;
    /// Applies the sky once more on the first frame, after the free camera applied the player's choice.
    void Update() override;
};

}  // namespace game
