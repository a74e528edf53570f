#pragma once
// Slot-based saving and loading in the game scene: a slot button asks for confirmation, the
// confirmation button saves into or loads from the level store. A slot never saved into loads the
// scene afresh instead.

#include <string>

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class SaveLoad : public eng::ComponentT<SaveLoad> {
  public:
    SaveLoad() { receivesUpdates_ = false; }

    /// The save-confirmation dialog.
    eng::SceneObject saveConfirm;
    /// The load-confirmation dialog.
    eng::SceneObject loadConfirm;
    /// The question in the save dialog.
    eng::Ref<eng::Text> saveText;
    /// The question in the load dialog.
    eng::Ref<eng::Text> loadText;

    /// Chooses `saveName` for saving, shows the save dialog asking "SAVE\n" + the slot name.
    void DoSaveScene(const std::string& saveName);
    /// Chooses `loadName` for loading, shows the load dialog asking "LOAD\n" + the slot name.
    void DoLoadScene(const std::string& loadName);
    /// Marks the chosen save slot as used in the persisted settings, then saves into it. False when no
    /// slot was chosen or the level store refused or failed the save.
    bool ExeSave();
    /// Loads the chosen slot, or reloads the active scene when the slot was never saved into. False
    /// when no slot was chosen or the level store could not load it.
    bool ExeLoad();

    /// The slot chosen for saving; empty before the first choice.
    const std::string& saveSlot() const { return saveSlot_; }
    /// The slot chosen for loading; empty before the first choice.
    const std::string& loadSlot() const { return loadSlot_; }

  private:
    /// Loads the active scene again by its build index (the sandbox starts afresh).
    void ResetScene();
    std::string saveSlot_;
    std::string loadSlot_;
};

}  // namespace game
