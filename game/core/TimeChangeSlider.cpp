#include "game/core/TimeChangeSlider.h"

#include "engine_api/Engine.h"

namespace game {

void TimeChangeSlider::Start() {
    slider = gameObject().GetComponent<eng::Slider>();
    ChengeTimeValue(1);
}

void TimeChangeSlider::UpdateTimeValue() {
    if (slider) engine().time().SetTimeScale(slider->value());
}

void TimeChangeSlider::ChengeTimeValue(float value) {
    // Callers may move the slider before its panel was ever opened (and so before Start).
    if (!slider) slider = gameObject().GetComponent<eng::Slider>();
    if (!slider) return;
    slider->SetValue(value);
    // The slider reports no change when it already stood there; the time scale must follow anyway
    // (it is engine-wide and may have been left elsewhere by the previous scene).
    UpdateTimeValue();
}

}  // namespace game
