#pragma once
// Implemented by components that want to know when the animal agent on their object dies.

namespace eng {

class AnimalAgent;

/// Found by type on the agent's object; the agent passed is valid during the call only.
class IAnimalDeathListener {
  public:
    virtual ~IAnimalDeathListener() = default;
    /// Called once, in the frame the agent's hit points run out.
    virtual void OnAnimalDeath(AnimalAgent& agent) = 0;
};

}  // namespace eng
