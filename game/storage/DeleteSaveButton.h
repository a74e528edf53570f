#pragma once
// The small delete button on a row of the load screen's list: asks the load screen to confirm deleting
// the saved game the row stands for (the row's object is named after it).

#include "engine_api/Component.h"

namespace game {

class DeleteSaveButton : public eng::ComponentT<DeleteSaveButton> {
  public:
    DeleteSaveButton() { receivesUpdates_ = false; }
    /// Binds the click of the Button on the same object.
    void Awake() override;
    /// Asks the load screen (Intro) to confirm deleting the parent row's saved game.
    void AskDelete();
};

}  // namespace game
