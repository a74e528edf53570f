#pragma once
// For an explosive that carries its own blast (the bomb): once the blast on its object has fired, hides
// the explosive's body, plays the explosion visuals in its place and removes the object later.

#include "engine_api/Component.h"

namespace game {

class BlastAftermath : public eng::ComponentT<BlastAftermath> {
  public:
    /// Game seconds between the blast and the removal of the object (long enough for the smoke).
    float removeAfter = 6;
    /// Size handed to the explosion visuals.
    float effectSize = 8;
    /// True once the blast was seen.
    bool fired() const { return fired_; }

    void Update() override;

  private:
    bool fired_ = false;
};

}  // namespace game
