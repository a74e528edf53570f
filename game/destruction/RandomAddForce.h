#pragma once
// Makes its body hop every `interval` seconds: the object turns by a random whole number of degrees
// about its own z axis, its velocity is cleared and an impulse of 5 or 6 along its own x axis is added.

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Math.h"

namespace eng {
class Rigidbody;
}

namespace game {

class RandomAddForce : public eng::ComponentT<RandomAddForce> {
  public:
    RandomAddForce() { receivesUpdates_ = false; }
    /// Game seconds between hops.
    float interval = 2;
    /// Its object's rigid body, taken on the first frame.
    eng::Ref<eng::Rigidbody> rb;
    /// The hop impulse in the object's own axes.
    eng::Vector3 vector;
    /// The last random turn, degrees about the object's own z axis.
    int randomDirection = 0;

    void Start() override;

  private:
    eng::Coroutine RandomMove();
};

}  // namespace game
