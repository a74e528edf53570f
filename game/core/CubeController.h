#pragma once
// On every stackable cube (tag "Cube"): finds the top of the column the cube stands in, so that a
// new cube pressed onto it goes on top.

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace game {

class CubeController : public eng::ComponentT<CubeController> {
  public:
    CubeController() { receivesUpdates_ = false; }
    /// Position of the highest "Cube" hit by a ray of length 100 along this cube's own up axis; the
    /// cube's own position when nothing higher is hit.
    eng::Vector3 TopPosition() const;
};

}  // namespace game
