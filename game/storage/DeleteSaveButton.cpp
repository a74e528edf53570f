/*
 * Connects a row's delete button to the dialog of Intro, passing the parent row's name as the name
 * of the saved game.
 */
#include "game/storage/DeleteSaveButton.h"

#include "engine_api/Engine.h"
#include "engine_api/Widgets.h"
#include "game/storage/Intro.h"

namespace game {

void DeleteSaveButton::Awake() {
    eng::Ref<eng::Button> button = gameObject().GetComponent<eng::Button>();
    if (!button) return;
    // The listener holds a checked handle, so a click after this component is gone does nothing.
    eng::Ref<DeleteSaveButton> self(this);
    button->onClick.AddListener([self] {
        if (DeleteSaveButton* b = self.get()) b->AskDelete();
    });
}

void DeleteSaveButton::AskDelete() {
    if (eng::Ref<Intro> intro = engine().FindObjectOfType<Intro>())
        intro->AskDelete(gameObject().parent().name());
}

}  // namespace game
