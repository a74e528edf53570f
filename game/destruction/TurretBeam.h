#pragma once
// A turret beam: casts along its forward direction (once when fired for a one-shot beam, every frame for
// a continuous one), draws itself to what it hits and applies its weapon's rule per cast.

#include "engine_api/Component.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"

namespace game {

class TurretBeam : public eng::ComponentT<TurretBeam> {
  public:
    int fxType = 2;
    int layerMask = eng::kDefaultRaycastLayers;
    float maxBeamLength = 200;
    /// Cast once when fired (Sniper, Railgun) instead of every frame.
    bool oneShot = false;
    /// Seconds a one-shot beam stays before it goes back to the pool.
    float oneShotLife = 0.3f;
    /// The impact effect of the weapons whose rule starts with one (none for no effect).
    eng::SceneObject impactFX;

    static constexpr float kSniperPush = 200, kSniperDamage = 50;
    static constexpr float kRailgunPush = 70, kRailgunDamage = 20;
    static constexpr float kBeamPush = 15, kHeatPush = 45;

    /// Casts made since the beam was fired.
    int casts() const { return casts_; }
    float beamLength() const { return beamLength_; }

    void OnEnable() override;
    void Update() override;

  private:
    void Cast();
    eng::RaycastHit hit;
    bool isHit = false;
    float beamLength_ = 0;
    float age_ = 0;
    int casts_ = 0;
    eng::Ref<eng::RigidDemolition> rigidScr;
};

}  // namespace game
