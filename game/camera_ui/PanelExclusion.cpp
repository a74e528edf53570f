#include "game/camera_ui/PanelExclusion.h"

#include "engine_api/Engine.h"
#include "engine_api/Input.h"

namespace game {

void PanelExclusion::LateUpdate() {
    // Back closes what is open, unless a dialog that handles back itself had it this frame.
    if (!backKeyOwnerOpen_ && engine().input().GetKeyUp("Escape"))
        for (Entry& p : panels)
            if (p.panel && p.panel.activeSelf() && p.close) p.close();
    // The newest panel wins: one that opened since the last frame closes every other open one.
    int opened = -1;
    for (size_t i = 0; i < panels.size(); ++i) {
        bool open = panels[i].panel && panels[i].panel.activeSelf();
        if (open && !panels[i].wasOpen) opened = static_cast<int>(i);
    }
    if (opened >= 0)
        for (size_t i = 0; i < panels.size(); ++i) {
            Entry& p = panels[i];
            if (static_cast<int>(i) == opened || !p.panel || !p.panel.activeSelf()) continue;
            if (p.close) p.close();
        }
    for (Entry& p : panels) p.wasOpen = p.panel && p.panel.activeSelf();
    backKeyOwnerOpen_ = false;
    for (eng::SceneObject o : ownBackKey)
        backKeyOwnerOpen_ = backKeyOwnerOpen_ || (o && o.activeInHierarchy());
}

}  // namespace game
