#pragma once
// The load screen: lists every saved game as a button and starts a new game on request.

#include <string>

#include "engine_api/Component.h"

namespace game {

class Intro : public eng::ComponentT<Intro> {
  public:
    Intro() { receivesUpdates_ = false; }
    /// Object carrying the ButtonList that shows the saved games.
    eng::SceneObject LoadPanel;
    /// Scene that StartNewGame loads.
    std::string gameSceneName = "game";

    /// First frame: shows the level store's saved games in LoadPanel's list.
    void Start() override;
    /// Loads the game scene afresh.
    void StartNewGame();
};

}  // namespace game
