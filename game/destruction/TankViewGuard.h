#pragma once
// Leaves the tank view when the tank it drives is gone without the view being left (an undo that takes
// the placed tank away): the free camera and its interface come back and the tank's limit slot is
// freed, as the tank interface's exit button does. Sits on the tank canvas next to TankFireSystem.

#include "engine_api/Component.h"
#include "game/core/createCube.h"

namespace game {

class TankViewGuard : public eng::ComponentT<TankViewGuard> {
  public:
    /// The placement controller that enters and leaves the tank view.
    eng::Ref<createCube> controller;

    void LateUpdate() override;

  private:
    /// A tank registered with the canvas during the present tank view.
    bool droveTank_ = false;
};

}  // namespace game
