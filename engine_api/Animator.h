#pragma once
// Animation states for interface elements: each state eases the element's anchored position and
// scale to target values. Bool parameters pick a state by rule.

#include <map>
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

/// One state's targets: the RectTransform's anchored position (reference pixels) and the object's scale.
struct AnimState {
    Vector2 anchoredPosition;
    Vector3 scale{1, 1, 1};
    /// Seconds to ease there (0 or less: at once).
    float duration = 0.25f;
    /// Deactivate the object when the state finishes (closing panels).
    bool deactivateAtEnd = false;
};

/// Eases its object between named states, one at a time (a newer Play takes over from the current pose).
class Animator : public ComponentT<Animator> {
  public:
    /// The states by name.
    std::map<std::string, AnimState> states;
    /// parameter -> (state when true, state when false).
    std::map<std::string, std::pair<std::string, std::string>> boolRules;
    /// Animate on real time (unaffected by the time scale).
    bool useUnscaledTime = false;
    /// Plays the named state from the current pose; unknown names are ignored.
    void Play(const std::string& state);
    /// Stores the parameter and, when a rule names it, plays the rule's state for the value.
    void SetBool(const std::string& name, bool value);
    /// The parameter's last value; false when never set.
    bool GetBool(const std::string& name) const;
    /// The state last played; empty before the first. Valid until the next Play.
    const std::string& currentState() const { return current_; }
    /// How far the current state has eased, 0..1 (1 when done or idle).
    float progress() const { return t_; }
    /// Advances the ease by the frame's game (or unscaled) time.
    void Update() override;

  private:
    std::map<std::string, bool> bools_;
    std::string current_;
    Vector2 fromPos_;
    Vector3 fromScale_{1, 1, 1};
    float t_ = 1;
};

}  // namespace eng
