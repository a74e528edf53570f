#pragma once
// Goes from the game scene back to the load screen.

#include <string>

#include "engine_api/Component.h"

namespace game {

class BackButton : public eng::ComponentT<BackButton> {
  public:
    BackButton() { receivesUpdates_ = false; }
    /// Scene that LoadIntroScene loads.
    std::string introSceneName = "Intro";
    /// Loads the load-screen scene.
    void LoadIntroScene();
};

}  // namespace game
