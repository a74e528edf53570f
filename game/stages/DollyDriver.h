#pragma once
// Drives one station's camera along its path in the break game: from the middle of the ride on it
// removes the previous structure's pieces, and at the end of the path it hands over to the next station.

#include "engine_api/Component.h"
#include "engine_api/PathCameras.h"

namespace game {

class BreakGameManager;

class DollyDriver : public eng::ComponentT<DollyDriver> {
  public:
    /// The camera whose dolly is driven.
    eng::Ref<eng::VirtualCamera> virtualCamera;
    /// Travel speed in path units per second of game time.
    float cycleTime = 10;
    /// The camera's dolly, looked up at creation.
    eng::Ref<eng::CameraDolly> dolly;
    /// The camera is travelling.
    bool isEnableDolly = false;
    /// The scene's break-game manager (tag "BreakGameManager").
    eng::Ref<BreakGameManager> bMg;

    /// Looks up the manager and the camera's dolly and sets the dolly to path units.
    void Awake() override;
    /// Repeats the look-up for fields set after creation; without a camera or dolly the driver
    /// disables itself and never runs.
    void Start() override;
    /// Restarts from the path start and travels.
    void EnbableDolly();
    /// Stops travelling.
    void DisableDolly();
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

  private:
    void FindManager();
    void Setup();
    bool broken_ = false;
};

}  // namespace game
