#pragma once
// An explosive projectile whose explosion sets what it hit burning: a copy of `DamagingEffect` clings to
// each hit object on the chosen layers (all at once, or one per frame when `Delayed`). The projectile
// stays hidden until the last one is attached.

#include "engine_api/Coroutine.h"
#include "engine_api/Physics.h"
#include "game/stages/Exploder.h"

namespace game {

class PlasmaExploder : public eng::ComponentT<PlasmaExploder, Exploder> {
  public:
    /// The burning effect (template).
    eng::SceneObject DamagingEffect;
    /// Layers of the objects that receive it.
    int ShowDamagingEffectOnLayer = eng::kAllLayers;
    /// One effect per frame instead of all at once.
    bool Delayed = false;

    /// The base explosion, one more off the count, then the burning effects.
    void Explode() override;
    /// Hides the projectile, removes its collider and makes it kinematic instead of destroying it.
    void DestroyExploder() override;

  private:
    eng::Coroutine AddDamagingEffect();
};

}  // namespace game
