#pragma once
// The load screen: lists every saved game as a button, deletes one after a confirmation, and starts a
// new game on request.

#include <string>

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class Intro : public eng::ComponentT<Intro> {
  public:
    Intro() { receivesUpdates_ = false; }
    /// Object carrying the ButtonList that shows the saved games.
    eng::SceneObject LoadPanel;
    /// Scene that StartNewGame loads.
    std::string gameSceneName = "game";
    /// The dialog that asks before a saved game is deleted (hidden until asked); may be none.
    eng::SceneObject deleteConfirm;
    /// Its question label.
    eng::Ref<eng::Text> deleteText;
    /// Shown while there is no saved game to list (tells the player how to make one); may be none.
    eng::SceneObject emptyHint;
    /// Name of the delete button inside each row; Fill renames it to "Delete " + the row's name.
    std::string deleteButtonName = "DeleteButton";

    /// First frame: shows the level store's saved games in LoadPanel's list.
    void Start() override;
    /// Loads the game scene afresh.
    void StartNewGame();
    /// Shows the delete dialog for saved game `name` ("DELETE", a line break, the name).
    void AskDelete(const std::string& name);
    /// Deletes the saved game the dialog asked about, hides the dialog and lists the rest. False when
    /// nothing was asked or the store had no such game.
    bool ConfirmDelete();
    /// Hides the dialog; nothing is deleted.
    void CancelDelete();
    /// The saved game the dialog asks about ("" when none).
    const std::string& pendingDelete() const { return pendingDelete_; }

  private:
    /// Replaces the list's rows with one per saved game.
    void ShowSavedGames();
    std::string pendingDelete_;
};

}  // namespace game
