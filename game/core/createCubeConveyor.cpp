// The conveyor operations of the placement controller: choosing the piece and the auto/free mode.

#include "game/core/ConveyorPlacement.h"
#include "game/core/createCube.h"

namespace game {

void createCube::ChangeModeConveyor(int index) {
    ModeSelect(ModeName::Conveyor);
    conveyorName = static_cast<ConveyorName>(index);
    if (index >= 0 && index <= 5) convOb = ConveyorPlacement::TemplateOf(*this, index);
}

void createCube::SwitchAutoMode() {
    convAutoFlg = !convAutoFlg;
    if (convAutoText) convAutoText->text = convAutoFlg ? "AUTO\r\nMODE" : "FREE\r\nMODE";
}

}  // namespace game
