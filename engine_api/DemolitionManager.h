#pragma once
// Scene-wide settings of mesh demolition, read by every demolishable structure when it creates
// fragments. One per scene; a structure that finds none uses the defaults below.

#include "engine_api/Component.h"
#include "engine_api/Physics.h"

namespace eng {

/// Put one on any object of the scene; structures find it by type when they first need it.
class DemolitionManager : public ComponentT<DemolitionManager> {
  public:
    DemolitionManager() { receivesUpdates_ = false; }
    /// Interpolation given to the rigid bodies of new fragments and split-off clusters.
    RigidbodyInterpolation fragmentInterpolation = RigidbodyInterpolation::Interpolate;
};

}  // namespace eng
