#pragma once
// The sandbox's explosion-tools mode: opening its panel wakes the tools (and their controller) and stops
// the placement controller from placing; closing it, or choosing a placement mode meanwhile, puts the
// tools to sleep again.

#include <vector>

#include "engine_api/Component.h"
#include "game/core/createCube.h"

namespace game {

class ExplosiveToolsPanel : public eng::ComponentT<ExplosiveToolsPanel> {
  public:
    /// The panel with the tool controls.
    eng::SceneObject panel;
    /// The root of the tools and their controller; active only while the panel is open.
    eng::SceneObject tools;
    /// The button that opens the panel, hidden while it or one of `closesPanels` is open.
    eng::SceneObject openButton;
    /// Panels that close when this one opens (they share its place on the screen).
    std::vector<eng::SceneObject> closesPanels;
    eng::Ref<createCube> controller;

    bool isOpen() const { return open_; }
    void Open();
    void Close();
    void Update() override;

  private:
    bool open_ = false;
    createCube::ModeName before_ = createCube::ModeName::Cube;
};

}  // namespace game
