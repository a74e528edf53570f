/*
 * Shows the shared object count and the budget's current refusal every frame. The count is
 * repaired before it is displayed, and the note is handled before the label check, so it works
 * without a label.
 */
#include "game/core/MaterialCounter.h"

#include <string>

#include "game/core/createCube.h"

namespace game {

void MaterialCounter::Start() {
    materialCounterText = gameObject().GetComponent<eng::Text>();
    if (materialCounterText) normalColor_ = materialCounterText->color;
    budget_ = SceneBudget::Of(engine());
    if (note) note.SetActive(false);
}

void MaterialCounter::Update() {
    if (createCube::materialCounter < 0) createCube::materialCounter = 0;
    SceneBudget::Refusal refusal = budget_ ? budget_->ShownRefusal() : SceneBudget::Refusal::None;
    if (note) {
        bool show = refusal != SceneBudget::Refusal::None;
        if (show) {
            if (auto text = note.GetComponentInChildren<eng::Text>())
                text->text = SceneBudget::NoteFor(refusal);
        }
        if (note.activeSelf() != show) note.SetActive(show);
    }
    if (!materialCounterText) return;
    // With a count of 12 and plusNum 5, debug shows 17 while the shared count stays 12.
    int shown = createCube::materialCounter + (isDebug ? plusNum : 0);
    materialCounterText->text = "OB:" + std::to_string(shown);
    materialCounterText->color = refusal != SceneBudget::Refusal::None ? refusedColor : normalColor_;
}

}  // namespace game
