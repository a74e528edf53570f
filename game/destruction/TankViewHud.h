#pragma once
// Hides parts of the free camera's interface (its climb buttons, the mode bar) while the tank view is
// on, so that only the tank's controls drive, and shows again what it hid when the view ends. Parts
// that something else shows during the tank view are hidden again at once.

#include <string>
#include <vector>

#include "engine_api/Component.h"

namespace game {

class TankViewHud : public eng::ComponentT<TankViewHud> {
  public:
    /// Names of the interface objects to hide, found when the scene starts.
    std::vector<std::string> hideNames;

    void Start() override;
    void LateUpdate() override;

  private:
    std::vector<eng::SceneObject> targets_;
    /// Per target: hidden by this component and to be shown again.
    std::vector<bool> hidden_;
};

}  // namespace game
