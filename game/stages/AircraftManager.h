#pragma once
// Holds the break game's aircraft reference; spawning aircraft there is not part of the ride.

#include "engine_api/Component.h"

namespace game {

class AircraftManager : public eng::ComponentT<AircraftManager> {
  public:
    AircraftManager() { receivesUpdates_ = false; }
    eng::SceneObject aircraft;
    /// Has no effect.
    void SpawnAircraft() {}
};

}  // namespace game
