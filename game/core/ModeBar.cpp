/*
 * Recolours the mode buttons after each frame's updates, comparing each entry with tempModeName
 * while isPushed is set and modeName otherwise.
 */
#include "game/core/ModeBar.h"

#include "game/core/createCube.h"

namespace game {

void ModeBar::LateUpdate() {
    if (!controller) return;
    createCube::ModeName mode = controller->isPushed ? controller->tempModeName : controller->modeName;
    for (Entry& b : buttons)
        if (b.image) b.image->color = b.mode == static_cast<int>(mode) ? selectedColor : normalColor;
}

}  // namespace game
