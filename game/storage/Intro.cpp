#include "game/storage/Intro.h"

#include "engine_api/Engine.h"
#include "game/storage/ButtonList.h"
#include "game/storage/LevelManager.h"

namespace game {

void Intro::Start() {
    eng::Ref<ButtonList> list = LoadPanel.GetComponent<ButtonList>();
    eng::Ref<LevelManager> store = LevelManager::Instance(engine());
    if (!list || !store) {
        engine().log().Warning("Intro: needs a ButtonList on LoadPanel and a level store");
        return;
    }
    list->SetTexts(std::make_shared<StringList>(store->SavedGames()));
    list->Fill();
}

void Intro::StartNewGame() {
    engine().scenes().LoadScene(gameSceneName);
}

}  // namespace game
