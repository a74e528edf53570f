#pragma once
// A minimal animal agent of the herd simulation: hit points, a damage operation and death. On death
// the agent stops, marks itself dead and tells every IAnimalDeathListener on its object once.

#include "engine_api/Component.h"

namespace eng {

class AnimalAgent : public ComponentT<AnimalAgent> {
  public:
    AnimalAgent() { receivesUpdates_ = false; }
    /// Hit points left.
    float hp = 100;
    /// Lowers the hit points by `amount` (negative or not-a-number amounts are ignored); the agent
    /// dies when they reach 0 or less. Damage after death is ignored.
    void ApplyDamage(float amount);
    bool isDead() const { return dead_; }
    /// Switches the agent's own handling off while its object stays shown.
    void Disable() { SetEnabled(false); }
    /// Total damage taken so far.
    float damageTaken() const { return damageTaken_; }

  private:
    bool dead_ = false;
    float damageTaken_ = 0;
};

}  // namespace eng
