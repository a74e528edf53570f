#pragma once
// A roller of a conveyor belt: a kinematic body turned about its own x axis every frame so that its
// surface moves at `tangentSpeed`.

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Physics.h"

namespace game {

class Roller : public eng::ComponentT<Roller> {
  public:
    /// Surface speed of the roller, units per second.
    float tangentSpeed = 0;
    float radius = 0.125f;
    /// Its own rigid body, taken at start.
    eng::Ref<eng::Rigidbody> rb;

    /// Takes the rigid body on its object and makes it kinematic.
    void Start() override;
    /// Turns the body by tangentSpeed * 57.29578 / radius * frame time degrees about its own x axis.
    void Update() override;

  private:
    /// Where the turns of all frames so far take the body; kept here because a frame that runs no
    /// physics step does not move the body towards its goal yet.
    eng::Quaternion goal_;
};

}  // namespace game
