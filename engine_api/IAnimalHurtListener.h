#pragma once
// Implemented by components that want to know each time the animal agent on their object is hurt.

namespace eng {

class AnimalAgent;

/// Found by type on the agent's object; the agent passed is valid during the call only.
class IAnimalHurtListener {
  public:
    virtual ~IAnimalHurtListener() = default;
    /// Called once per damage operation that counted, after the hit points were lowered and before the
    /// agent dies of it (so `agent.hp` may already be 0 or less).
    virtual void OnAnimalHurt(AnimalAgent& agent) = 0;
};

}  // namespace eng
