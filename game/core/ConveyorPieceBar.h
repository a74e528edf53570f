#pragma once
// The piece buttons of the conveyor panel: while the conveyor mode is in force, the button of the
// chosen piece is drawn in the highlight colour.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Widgets.h"

namespace game {

class createCube;

class ConveyorPieceBar : public eng::ComponentT<ConveyorPieceBar> {
  public:
    eng::Ref<createCube> controller;
    /// The button images, indexed by piece (createCube::ConveyorName).
    std::vector<eng::Ref<eng::Image>> pieces;
    eng::Color normalColor{0.20f, 0.45f, 0.78f, 1};
    eng::Color selectedColor{0.98f, 0.62f, 0.16f, 1};

    void LateUpdate() override;
};

}  // namespace game
