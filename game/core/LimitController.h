#pragma once
// On every template of a limited prop of the second prop panel: frees the prop's slot in the
// placement controller when the object goes, however it goes.

#include "engine_api/Component.h"
#include "engine_api/SceneObject.h"

namespace game {

class createCube;

class LimitController : public eng::ComponentT<LimitController> {
  public:
    LimitController() { receivesUpdates_ = false; }
    /// The placement controller, found at start on the object named "CreateCube".
    eng::Ref<createCube> createCubeSc;
    /// The prop number of this template in the second panel.
    int propsNum = 0;

    void Start() override;
    /// Frees one slot of propsNum (nothing when the controller is gone).
    void OnDestroy() override;
    /// An object made again (by undo, redo or rewind) after its removal freed its slot: when it is
    /// a limited prop, it takes the slot back in `controller`.
    static void TakeSlotAgain(createCube& controller, eng::SceneObject o);
};

}  // namespace game
