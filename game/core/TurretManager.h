#pragma once
// The one scene component that keeps the turrets: how many stand (placement stops at the limit), the
// weapon all of them use, the fire switch, and the two turrets riding on the cameras.

#include <array>
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/WeaponController.h"
#include "engine_api/Widgets.h"

namespace game {

class createCube;

class TurretManager : public eng::ComponentT<TurretManager> {
  public:
    /// The most turrets that may stand at once.
    static int turretLimit;

    /// The weapon-selection panel.
    eng::SceneObject weaponSelectUI;
    /// Shows the name of the current weapon (optional).
    eng::Ref<eng::Text> weaponText;
    /// Shows how many more turrets may be placed (optional).
    eng::Ref<eng::Text> turrecCountText;
    /// The placement controller.
    eng::Ref<createCube> creCube;
    /// Turrets placed and not deleted.
    int turretCount = 0;
    /// The turrets riding on the free camera and on the cinema camera, with their controllers.
    eng::SceneObject cameraTurret;
    eng::Ref<eng::WeaponController> cameraTurretSc;
    eng::SceneObject cameraCinemaTurret;
    eng::Ref<eng::WeaponController> cameraCinemaTurretSc;
    /// The on-screen control shown while the camera turrets are on.
    eng::SceneObject cTurretOnUI;

    /// Sets the fire switch off and registers the camera turrets' controllers.
    void Start() override;
    /// Shows the weapon panel while turrets are being placed or fired, or the camera guns are out.
    void Update() override;
    /// Step the weapon with wrap-around, then hand it to every turret.
    void NextWeapon();
    void PrevWeapon();
    /// Switches firing on for all turrets and takes the fire mode.
    void SwitchOnFire();
    /// Switches firing off and stops every turret. Called whenever the mode leaves TurretFire.
    virtual void SwitchOffFire();
    /// True while fewer than turretLimit turrets stand.
    bool CanAddTurret() const;
    /// Registers a newly placed turret: dead entries are dropped first, its controller takes the current
    /// weapon, one more is counted and the label updated.
    void AddTurret(eng::SceneObject turretOb);
    /// Counts one turret less and updates the label.
    void DeleteTurret();
    /// True when the controller no longer exists.
    static bool MatchNullable(const eng::Ref<eng::WeaponController>& s);
    /// Shows or hides the camera turrets and their control.
    void SwitchCameraTurret();

    int nowWeaponIndex() const { return nowWeapon; }
    const std::string& weaponName() const;
    bool cameraTurretsOn() const { return isCameraTurret; }
    /// The turrets registered and still standing.
    std::vector<eng::SceneObject> Turrets() const;
    /// The live controllers in the list (camera turrets included).
    std::vector<eng::Ref<eng::WeaponController>> Controllers() const;

    /// Puts turretLimit and the fire switch back to their process-start values (tests).
    static void ResetStatics();

  private:
    void ChangeWeapon();
    void ChangeText();
    void ChangeCountText();
    std::vector<eng::Ref<eng::WeaponController>> turretControllers;
    std::vector<eng::SceneObject> turrets_;
    int nowWeapon = 0;
    bool isCameraTurret = false;
};

}  // namespace game
