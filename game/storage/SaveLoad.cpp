/*
 * Puts a confirmation step between choosing a slot and acting on it. DoSaveScene and DoLoadScene
 * remember the slot and show a dialog; ExeSave and ExeLoad later act on the remembered name. The
 * two names are kept apart, so choosing a slot to load leaves the one to save unchanged.
 */
#include "game/storage/SaveLoad.h"

#include "engine_api/Engine.h"
#include "game/storage/LevelManager.h"

namespace game {

void SaveLoad::DoSaveScene(const std::string& saveName) {
    saveSlot_ = saveName;
    saveConfirm.SetActive(true);
    if (saveText) saveText->text = "SAVE\n" + saveName;
}

void SaveLoad::DoLoadScene(const std::string& loadName) {
    loadSlot_ = loadName;
    loadConfirm.SetActive(true);
    if (loadText) loadText->text = "LOAD\n" + loadName;
}

bool SaveLoad::ExeSave() {
    if (saveSlot_.empty()) return false;
    engine().settings().SetInt(saveSlot_, 1);
    eng::Ref<LevelManager> store = LevelManager::Instance(engine());
    if (!store) {
        engine().log().Warning("SaveLoad: no level store in the scene");
        return false;
    }
    return store->SaveGame(saveSlot_);
}

bool SaveLoad::ExeLoad() {
    if (loadSlot_.empty()) return false;
    // An integer setting under the slot's own name, set by ExeSave, marks it as used; an absent
    // one reads as 0.
    if (engine().settings().GetInt(loadSlot_, 0) == 0) {
        ResetScene();
        return true;
    }
    eng::Ref<LevelManager> store = LevelManager::Instance(engine());
    if (!store) {
        engine().log().Warning("SaveLoad: no level store in the scene");
        return false;
    }
    return store->LoadGame(loadSlot_);
}

void SaveLoad::ResetScene() {
    engine().scenes().LoadScene(engine().scenes().activeSceneIndex());
}

}  // namespace game
