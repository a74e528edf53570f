#pragma once
// The gravity slider of the settings panel: gravity is (0, slider value, 0). Starts at -9.81.

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class GravityManager : public eng::ComponentT<GravityManager> {
  public:
    GravityManager() { receivesUpdates_ = false; }
    /// The slider on this object, taken at start.
    eng::Ref<eng::Slider> slider;

    /// Takes the slider and sets gravity to (0, -9.81, 0).
    void Start() override;
    /// Gravity becomes (0, gravityLv, 0) and the slider shows gravityLv.
    void GravitySet(float gravityLv);
    /// Gravity becomes (0, slider value, 0); bound to the slider's change.
    void MoveSlider();
};

}  // namespace game
