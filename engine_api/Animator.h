#pragma once
// Animation states for interface elements: each state eases the element's anchored position,
// scale and alpha to target values. Bool parameters pick a state by rule.

#include <map>
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

struct AnimState {
    Vector2 anchoredPosition;
    Vector3 scale{1, 1, 1};
    float duration = 0.25f;
    /// Deactivate the object when the state finishes (closing panels).
    bool deactivateAtEnd = false;
};

class Animator : public ComponentT<Animator> {
  public:
    std::map<std::string, AnimState> states;
    /// parameter -> (state when true, state when false).
    std::map<std::string, std::pair<std::string, std::string>> boolRules;
    /// Animate on real time (unaffected by the time scale).
    bool useUnscaledTime = false;
    /// Plays the named state from the current pose; unknown names are ignored.
    void Play(const std::string& state);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    const std::string& currentState() const { return current_; }
    float progress() const { return t_; }
    void Update() override;

  private:
    std::map<std::string, bool> bools_;
    std::string current_;
    Vector2 fromPos_;
    Vector3 fromScale_{1, 1, 1};
    float t_ = 1;
};

}  // namespace eng
