#pragma once
// A saved-game row of the load screen: pressing it loads the game named like the row's object.

#include "engine_api/Component.h"

namespace game {

class LoaderButton : public eng::ComponentT<LoaderButton> {
  public:
    LoaderButton() { receivesUpdates_ = false; }
    /// Binds LoadGame to the Button on the same object (each copy binds its own).
    void Awake() override;
    /// Loads the saved game named like this object. False when the store is missing or refuses.
    bool LoadGame();
};

}  // namespace game
