#include "game/stages/ExplosiveToolsPanel.h"

namespace game {

using Mode = createCube::ModeName;

void ExplosiveToolsPanel::Open() {
    if (open_) return;
    open_ = true;
    for (eng::SceneObject p : closesPanels) p.SetActive(false);
    if (controller) {
        before_ = controller->modeName;
        controller->ChangeMode(static_cast<int>(Mode::NoCreate));
    }
    panel.SetActive(true);
    tools.SetActive(true);
    openButton.SetActive(false);
}

void ExplosiveToolsPanel::Close() {
    if (!open_) return;
    open_ = false;
    panel.SetActive(false);
    tools.SetActive(false);
    openButton.SetActive(true);
    if (controller && controller->modeName == Mode::NoCreate)
        controller->ChangeMode(static_cast<int>(before_));
}

void ExplosiveToolsPanel::Update() {
    // A placement mode chosen while the tools are out: the player wants to build again.
    if (open_ && controller && controller->modeName != Mode::NoCreate && !controller->isPushed) {
        before_ = controller->modeName;
        Close();
    }
}

}  // namespace game
