/*
 * Copies one object's active state, or its opposite, to another in LateUpdate, calling SetActive
 * only when the two differ.
 */
#include "game/camera_ui/ShowWith.h"

namespace game {

void ShowWith::LateUpdate() {
    if (!source || !target) return;
    const bool show = source.activeSelf() != inverted;
    if (target.activeSelf() != show) target.SetActive(show);
}

void ShowWith::RemapReferences(const eng::CloneMap& map) {
    source = map.Map(source);
    target = map.Map(target);
}

}  // namespace game
