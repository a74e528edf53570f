#pragma once
// The moving surface of a conveyor piece. Bodies resting on the belt are dragged towards the belt's
// velocity as by the friction of a moving surface: each physics step of contact, the part of their
// velocity along the belt plane moves towards `speed` along the belt's path by at most
// grip * gravity * step, so loads ride up slopes, round corners and off the end, and a load held back by
// something stronger slips.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Physics.h"

namespace game {

class ConveyorBelt : public eng::ComponentT<ConveyorBelt> {
  public:
    ConveyorBelt() { receivesUpdates_ = false; }

    /// Centre line of the belt in the piece's own space, in the direction of travel (two points or
    /// more; a corner is a polyline along its arc).
    std::vector<eng::Vector3> path;
    /// Surface speed, units per second; 0 stops the belt.
    float speed = 4;
    /// Friction coefficient between the belt and what lies on it.
    float grip = 1;
    /// Contacts whose normal is closer than this (as a cosine) to the belt's up count as lying on it;
    /// the side rails do not drive.
    float minUpDot = 0.6f;

    /// World direction of travel at the world point nearest to `worldPoint` on the path (the piece's
    /// forward when the path has fewer than two points).
    eng::Vector3 DirectionAt(eng::Vector3 worldPoint) const;

    void OnCollisionEnter(const eng::Collision& c) override { Drive(c); }
    void OnCollisionStay(const eng::Collision& c) override { Drive(c); }

  private:
    void Drive(const eng::Collision& c);
};

}  // namespace game
