/*
 * Applies value changes to toggles, sliders and input fields. A setter first settles what value is
 * allowed, stores it, and only then invokes onValueChanged, so listeners read the new state; an
 * unchanged value notifies nobody. Toggle groups keep no member list: membership is found by
 * scanning the scene's toggles for those that point at the group.
 */
#include "engine_api/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"

namespace eng {

namespace {
// True when the group's rules apply to this toggle now: both are live and active.
bool GroupApplies(const Toggle& t) {
    ToggleGroup* g = t.group.get();
    return g && g->isActiveAndEnabled() && t.IsValid() && t.gameObject().activeInHierarchy();
}

bool AnyOtherOn(const Toggle& self, const ToggleGroup& g) {
    for (auto& other : g.Toggles())
        if (other.get() != &self && other->isOn()) return true;
    return false;
}
}  // namespace

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    if (GroupApplies(*this)) {
        ToggleGroup& g = *group;
        // Without switch-off the last toggle that is on stays on.
        if (!on && !g.allowSwitchOff && !AnyOtherOn(*this, g)) return;
        // Stored before the others go off, so their listeners already see this toggle on.
        isOn_ = on;
        if (on) {
            Ref<Toggle> self(this);
            for (auto& other : g.Toggles())
                if (other.get() != this && other->isOn()) {
                    // Written directly rather than through SetIsOn, which would run the group's
                    // rules again.
                    other->isOn_ = false;
                    other->onValueChanged.Invoke(false);
                    // A listener may have destroyed this toggle; its members must not be touched
                    // then.
                    if (!self) return;
                }
        }
    } else {
        isOn_ = on;
    }
    onValueChanged.Invoke(isOn_);
}

void Toggle::RemapReferences(const CloneMap& m) {
    group = m.Map(group);
    graphic = m.Map(graphic);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> out;
    if (!IsValid()) return out;
    for (auto& t : engine().FindObjectsOfType<Toggle>())
        if (t->enabled() && t->group.get() == this) out.push_back(t);
    return out;
}

void Slider::SetValueWithoutNotify(float v) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // clamp would let not-a-number through; infinities also land on the lower bound.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    value_ = v;
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void InputField::SetText(const std::string& t) {
    std::string cut = t;
    if (characterLimit > 0) {
        // Cut at a character boundary: count UTF-8 lead bytes.
        int chars = 0;
        size_t i = 0;
        for (; i < cut.size(); ++i) {
            if ((static_cast<unsigned char>(cut[i]) & 0xC0) != 0x80) {
                if (chars == characterLimit) break;
                ++chars;
            }
        }
        // With a limit of 2, "aéb" stops at byte 3 and keeps "aé" whole.
        cut.resize(i);
    }
    if (cut == text_) return;
    text_ = std::move(cut);
    onValueChanged.Invoke(text_);
}

}  // namespace eng
