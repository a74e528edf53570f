#pragma once
// The aim-and-fire control on every turret: while firing is switched on for all turrets, the turret's
// rig turns toward the point a little above the player's finger, and the turret fires from a press that
// does not start on the interface until the release.

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/TurretRig.h"
#include "engine_api/WeaponController.h"

namespace game {

class TurretAim : public eng::ComponentT<TurretAim> {
  public:
    /// Firing is switched on for all turrets.
    static bool CAN_FIRE;
    /// Longest aim ray.
    static constexpr float kAimReach = 4000;
    /// Aim points below this height are raised to it.
    static constexpr float kLowestAim = -2;

    /// The rig that turns toward the aim point.
    eng::Ref<eng::TurretRig> turret;
    /// Fires and stops the weapon.
    eng::Ref<eng::WeaponController> fxController;

    bool firing() const { return isFiring; }
    float aimRaise() const { return inputPosPlus; }
    static void ResetStatics() { CAN_FIRE = false; }

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

  private:
    bool PointerOverUi(eng::Vector2 p);
    bool isFiring = false;
    eng::Vector2 inputPos;
    float inputPosPlus = 0;
};

}  // namespace game
