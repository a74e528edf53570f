/*
 * Opens the explanation panel when "FIRST" is absent or 9, then stores 10 so that later starts
 * leave it alone.
 */
#include "game/camera_ui/InfoManager.h"

#include "engine_api/Engine.h"

namespace game {

void InfoManager::Start() {
    if (engine().settings().GetInt("FIRST", 9) == 9) {
        OpenInfoPanel();
        engine().settings().SetInt("FIRST", 10);
    }
}

void InfoManager::OpenInfoPanel() {
    infoPanel.SetActive(true);
}

void InfoManager::CloseInfoPanel() {
    infoPanel.SetActive(false);
}

}  // namespace game
