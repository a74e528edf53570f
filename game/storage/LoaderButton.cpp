/*
 * Connects a row's button to the level store, using the row's object name as the save name.
 */
#include "game/storage/LoaderButton.h"

#include "engine_api/Engine.h"
#include "engine_api/Widgets.h"
#include "game/storage/LevelManager.h"

namespace game {

void LoaderButton::Awake() {
    eng::Ref<eng::Button> button = gameObject().GetComponent<eng::Button>();
    if (!button) return;
    // The listener holds a Ref and checks it at each press, since it may outlive this component.
    eng::Ref<LoaderButton> self(this);
    button->onClick.AddListener([self] {
        if (LoaderButton* loader = self.get()) loader->LoadGame();
    });
}

bool LoaderButton::LoadGame() {
    eng::Ref<LevelManager> store = LevelManager::Instance(engine());
    return store && store->LoadGame(gameObject().name());
}

}  // namespace game
