#pragma once
// The physics settings the game scene starts with when they were handed over (the title's game
// button does): carried by an object kept across scene loads, read by the quality start-up and the
// gravity slider in place of their own defaults.

#include "engine_api/Component.h"

namespace eng {
class Engine;
}

namespace game {

class StartPhysics : public eng::ComponentT<StartPhysics> {
  public:
    StartPhysics() { receivesUpdates_ = false; }
    /// The physics fixed step in seconds.
    float fixedDeltaTime = 0.01f;
    /// The vertical gravity.
    float gravityLv = -100;

    /// The hand-over in force; none when there is none.
    static eng::Ref<StartPhysics> Of(eng::Engine& engine);
    /// Keeps these settings for the game scenes that follow (replaces an earlier hand-over).
    static void HandOver(eng::Engine& engine, float fixedDeltaTime, float gravityLv);
    /// Ends the hand-over: later game scenes start with their own defaults.
    static void Clear(eng::Engine& engine);
};

}  // namespace game
