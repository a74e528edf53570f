#pragma once
// Implemented by components that want to know when the animal agent on their object dies.

namespace eng {

class AnimalAgent;

class IAnimalDeathListener {
  public:
    virtual ~IAnimalDeathListener() = default;
    /// Called once, in the frame the agent's hit points run out.
    virtual void OnAnimalDeath(AnimalAgent& agent) = 0;
};

}  // namespace eng
