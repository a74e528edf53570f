#include "game/camera_ui/ShowWith.h"

namespace game {

void ShowWith::LateUpdate() {
    if (!source || !target) return;
    if (target.activeSelf() != source.activeSelf()) target.SetActive(source.activeSelf());
}

void ShowWith::RemapReferences(const eng::CloneMap& map) {
    source = map.Map(source);
    target = map.Map(target);
}

}  // namespace game
