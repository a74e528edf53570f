#pragma once
// An explosive projectile whose explosion collapses: after `TimeToCollapse` the pieces it scattered are
// pulled back towards its centre for `CollapseDuration`. The projectile stays, hidden and kinematic, as
// the centre of the pull until the collapse ends.

#include "engine_api/Coroutine.h"
#include "game/stages/Exploder.h"

namespace game {

class EnergyExploder : public eng::ComponentT<EnergyExploder, Exploder> {
  public:
    /// Game seconds between the explosion and the start of the pull.
    float TimeToCollapse = 0;
    /// Game seconds the pull lasts.
    float CollapseDuration = 0;
    /// Force on each piece every physics step, towards the centre.
    float CollapseForce = 0;

    /// The base explosion, one more off the count, then the collapse.
    void Explode() override;
    /// Hides the projectile and makes it a still, kinematic centre instead of destroying it.
    void DestroyExploder() override;

  private:
    eng::Coroutine Collapse();
};

}  // namespace game
