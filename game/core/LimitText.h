#pragma once
// The limit label of a shop button: "LIMIT : <n>" for a second-panel prop with a limit, empty
// otherwise. Written once at start.

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class createCube;

class LimitText : public eng::ComponentT<LimitText> {
  public:
    LimitText() { receivesUpdates_ = false; }
    /// The placement controller.
    eng::Ref<createCube> createCubeSc;
    /// The prop number of the shop button the label describes.
    int propsNum = 0;

    /// Writes the label on this object's text; empty for no limit or an unknown prop number.
    void Start() override;
};

}  // namespace game
