#pragma once
// A trigger volume along a break-game path: when the camera (its collider tagged "MainCamera") enters,
// it switches to the next station without a structure, ends the ride, or removes the old pieces.

#include "engine_api/Component.h"

namespace game {

class BreakGameManager;

class BreakGamePoint : public eng::ComponentT<BreakGamePoint> {
  public:
    BreakGamePoint() { receivesUpdates_ = false; }
    /// Entering switches to the next station without placing a structure.
    bool isInterval = false;
    /// Entering removes the previous structure's pieces (and does not end the ride).
    bool isDeleteOld = false;
    eng::Ref<BreakGameManager> bMg;

    void Start() override;
    /// Reacts to colliders tagged "MainCamera" only.
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
