#pragma once
// Shows and hides the game scene's panels and canvases on the fixed request texts that the interface
// buttons send ("OpenSetting", "CloseSave", "HideCanvas", ...). A missing panel makes its part of a
// request do nothing.

#include <string>
#include <vector>

#include "engine_api/Component.h"

namespace game {

class UIManager : public eng::ComponentT<UIManager> {
  public:
    eng::SceneObject settingPanel;
    eng::SceneObject savePanel;
    eng::SceneObject loadPanel;
    eng::SceneObject saveConfirm;
    eng::SceneObject loadConfirm;
    /// The message shown after saving.
    eng::SceneObject afterSave;
    /// The on-screen controls (joysticks, climb and descend).
    eng::SceneObject controlCanvas;
    /// Every canvas that "HideCanvas" disables.
    std::vector<eng::SceneObject> canvases;
    /// Shown while the canvases are hidden.
    eng::SceneObject hidePanel;
    eng::SceneObject structurePanel;
    eng::SceneObject structureOpenButton;
    eng::SceneObject structureExOpenButton;
    eng::SceneObject conveyorPanel;
    eng::SceneObject conveyorOpenButton;
    eng::SceneObject stagePanel;

    /// Performs the request's row; unknown texts do nothing.
    void OpenCloseUI(const std::string& panel);
    /// Every request text this component understands, in a fixed order.
    static const std::vector<std::string>& Requests();
};

}  // namespace game
