/*
 * Moves an object's position and scale from where they are to those of a named state. Play records
 * the starting values and sets the progress to 0; Update raises it to 1 and blends with an eased
 * factor. Progress of 1 means idle, so Update then does nothing until the next Play.
 */
#include "engine_api/Animator.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/Ui.h"

namespace eng {

namespace {
float SmoothStep(float t) {
    // The curve is flat at both ends: 0.25 maps to about 0.156, 0.5 to 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

void Animator::Play(const std::string& state) {
    // An unknown name leaves the running animation untouched.
    if (!states.count(state)) return;
    current_ = state;
    SceneObject o = gameObject();
    auto rt = o.GetComponent<RectTransform>();
    fromPos_ = rt ? rt->anchoredPosition : Vector2{};
    fromScale_ = o.localScale();
    t_ = 0;
    // A zero-length state lands at once, even while the object is not updated.
    if (states[state].duration <= 0) Update();
}

void Animator::SetBool(const std::string& name, bool value) {
    // The value is stored even without a rule. Setting the same value again replays its state from
    // the current pose.
    bools_[name] = value;
    auto rule = boolRules.find(name);
    if (rule == boolRules.end()) return;
    Play(value ? rule->second.first : rule->second.second);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Update() {
    if (t_ >= 1 || !IsValid()) return;
    auto it = states.find(current_);
    if (it == states.end()) {
        // The state was removed from the map during play, so the animation ends where it stands.
        t_ = 1;
        return;
    }
    const AnimState& s = it->second;
    Time& time = engine().time();
    float dt = useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
    // With a duration of 0.5 and a step of 0.1, progress grows by 0.2. A zero duration jumps to 1
    // and avoids the division.
    t_ = s.duration > 0 ? std::min(1.0f, t_ + dt / s.duration) : 1.0f;
    float k = SmoothStep(t_);
    SceneObject o = gameObject();
    if (auto rt = o.GetComponent<RectTransform>())
        rt->anchoredPosition = fromPos_ + (s.anchoredPosition - fromPos_) * k;
    o.SetLocalScale(Vector3::Lerp(fromScale_, s.scale, k));
    if (t_ >= 1 && s.deactivateAtEnd) o.SetActive(false);
}

}  // namespace eng
