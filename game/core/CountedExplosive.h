#pragma once
// On every template of an explosive or an explosion effect: each live copy counts toward the scene's
// cap on live explosives (SceneBudget) from its creation until it is destroyed.

#include "engine_api/Component.h"
#include "game/core/SceneBudget.h"

namespace game {

class CountedExplosive : public eng::ComponentT<CountedExplosive> {
  public:
    CountedExplosive() { receivesUpdates_ = false; }
    /// A copy is counted on its own, from its own Awake.
    CountedExplosive(const CountedExplosive& other) : ComponentT<CountedExplosive>(other) {}

    /// Counts this copy in with the scene's budget (nothing when the scene has none).
    void Awake() override;
    /// Counts it out again.
    void OnDestroy() override;

  private:
    eng::Ref<SceneBudget> budget_;
    bool counted_ = false;
};

}  // namespace game
