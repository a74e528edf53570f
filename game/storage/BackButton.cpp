/*
 * Leaves the current scene by loading the one `introSceneName` names.
 */
#include "game/storage/BackButton.h"

#include "engine_api/Engine.h"

namespace game {

void BackButton::LoadIntroScene() {
    engine().scenes().LoadScene(introSceneName);
}

}  // namespace game
