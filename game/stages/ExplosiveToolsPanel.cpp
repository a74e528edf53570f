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
    // The open button shares its place with the panels this one closes: hidden while one is open.
    bool covered = false;
    for (eng::SceneObject p : closesPanels) covered = covered || p.activeInHierarchy();
    if (open_ && covered) {
        // One of those panels was opened over this one: the player moved on.
        Close();
        openButton.SetActive(false);
        return;
    }
    if (!open_ && openButton.activeSelf() == covered) openButton.SetActive(!covered);
    // A placement mode chosen while the tools are out: the player wants to build again.
    if (open_ && controller && controller->modeName != Mode::NoCreate && !controller->isPushed) {
        before_ = controller->modeName;
        Close();
    }
}

}  // namespace game
