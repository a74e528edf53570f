#pragma once
// Keeps count of the turrets standing in the sandbox so that placement stops at the limit and
// deletion frees a place again. Aiming and firing are added on top of this later.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class createCube;

class TurretManager : public eng::ComponentT<TurretManager> {
  public:
    /// The most turrets that may stand at once.
    static int turretLimit;

    /// Shows how many more turrets may be placed (optional).
    eng::Ref<eng::Text> turrecCountText;
    /// The placement controller.
    eng::Ref<createCube> creCube;
    /// Turrets placed and not deleted.
    int turretCount = 0;

    /// True while fewer than turretLimit turrets stand.
    bool CanAddTurret() const;
    /// Registers a newly placed turret: one more counted, the label updated. Dead entries of
    /// deleted turrets are dropped first.
    void AddTurret(eng::SceneObject turretOb);
    /// Counts one turret less and updates the label.
    void DeleteTurret();
    /// Stops turret firing. Called whenever the mode leaves TurretFire.
    virtual void SwitchOffFire();
    /// The turrets registered and still standing.
    std::vector<eng::SceneObject> Turrets() const;

    /// Puts turretLimit back to its process-start value (tests).
    static void ResetStatics();

  private:
    void ChangeCountText();
    std::vector<eng::SceneObject> turrets_;
};

}  // namespace game
