/*
 * Recolours the piece buttons after each frame's updates from the controller's chosen piece and
 * mode, using the mode held in tempModeName while isPushed is set.
 */
#include "game/core/ConveyorPieceBar.h"

#include "game/core/createCube.h"

namespace game {

void ConveyorPieceBar::LateUpdate() {
    if (!controller) return;
    createCube::ModeName mode = controller->isPushed ? controller->tempModeName : controller->modeName;
    bool on = mode == createCube::ModeName::Conveyor;
    int chosen = static_cast<int>(controller->conveyorName);
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]) pieces[i]->color = on && static_cast<int>(i) == chosen ? selectedColor : normalColor;
}

}  // namespace game
