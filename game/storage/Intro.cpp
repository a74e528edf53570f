/*
 * Runs the load screen: it fills the list from the level store and deletes a saved game in two
 * steps. AskDelete remembers the name and shows the dialog; ConfirmDelete then removes that game
 * and lists the rest, while CancelDelete forgets it. The remembered name is the only state shared
 * by these steps.
 */
#include "game/storage/Intro.h"

#include "engine_api/Engine.h"
#include "game/storage/ButtonList.h"
#include "game/storage/LevelManager.h"
#include "game/storage/ListScroller.h"

namespace game {

void Intro::Start() {
    if (deleteConfirm) deleteConfirm.SetActive(false);
    ShowSavedGames();
}

void Intro::ShowSavedGames() {
    eng::Ref<ButtonList> list = LoadPanel.GetComponent<ButtonList>();
    eng::Ref<LevelManager> store = LevelManager::Instance(engine());
    if (!list || !store) {
        engine().log().Warning("Intro: needs a ButtonList on LoadPanel and a level store");
        return;
    }
    // Rows of an earlier listing leave the container at once, so the new rows stack from the top.
    eng::SceneObject container = LoadPanel.FindChild("ScrollPanel");
    // Runs backwards because detaching a row shifts the indexes of the rows after it.
    for (int i = container.childCount() - 1; i >= 0; --i) {
        eng::SceneObject row = container.GetChild(i);
        row.SetParent({}, false);
        engine().Destroy(row);
    }
    list->SetTexts(std::make_shared<StringList>(store->SavedGames()));
    list->Fill();
    if (emptyHint) emptyHint.SetActive(list->texts().empty());
    for (int i = 0; i < container.childCount(); ++i) {
        eng::SceneObject row = container.GetChild(i);
        // Must follow Fill, which creates the rows and names them: in row "slot1" the button
        // becomes "Delete slot1".
        if (eng::SceneObject button = row.FindChild(deleteButtonName)) button.SetName("Delete " + row.name());
    }
    if (eng::Ref<ListScroller> scroller = LoadPanel.GetComponent<ListScroller>())
        scroller->ScrollBy(0);  // keeps the offset within the new rows
}

void Intro::StartNewGame() {
    engine().scenes().LoadScene(gameSceneName);
}

void Intro::AskDelete(const std::string& name) {
    // A second request before an answer replaces the first, so only the last name asked about can
    // be deleted.
    pendingDelete_ = name;
    if (deleteText) deleteText->text = "DELETE\n" + name;
    if (deleteConfirm) deleteConfirm.SetActive(true);
}

bool Intro::ConfirmDelete() {
    // Copied first because CancelDelete clears pendingDelete_. The dialog therefore closes whether
    // or not the removal succeeds.
    std::string name = pendingDelete_;
    CancelDelete();
    eng::Ref<LevelManager> store = LevelManager::Instance(engine());
    if (name.empty() || !store || !store->RemoveSavedGame(name)) return false;
    ShowSavedGames();
    return true;
}

void Intro::CancelDelete() {
    pendingDelete_.clear();
    if (deleteConfirm) deleteConfirm.SetActive(false);
}

}  // namespace game
