#pragma once
// Shows the sandbox's explanation panel by itself on the very first visit (remembered under "FIRST").

#include "engine_api/Component.h"

namespace game {

class InfoManager : public eng::ComponentT<InfoManager> {
  public:
    /// The explanation panel.
    eng::SceneObject infoPanel;

    /// On the first visit ("FIRST" still 9) shows the panel and stores 10.
    void Start() override;
    void OpenInfoPanel();
    void CloseInfoPanel();
};

}  // namespace game
