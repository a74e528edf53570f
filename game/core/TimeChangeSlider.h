#pragma once
// The game-speed slider of the settings panel: the engine's time scale follows it. Starts at 1.

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class TimeChangeSlider : public eng::ComponentT<TimeChangeSlider> {
  public:
    TimeChangeSlider() { receivesUpdates_ = false; }
    /// The slider on this object, taken at start.
    eng::Ref<eng::Slider> slider;

    /// Takes the slider and puts it (and the time scale) at 1.
    void Start() override;
    /// The time scale becomes the slider's value; bound to the slider's change.
    void UpdateTimeValue();
    /// Moves the slider to `value` (the time scale follows).
    void ChengeTimeValue(float value);
};

}  // namespace game
