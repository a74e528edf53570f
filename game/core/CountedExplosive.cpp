/*
 * Adds one to the scene budget's explosive count in Awake and takes it back in OnDestroy, with
 * counted_ keeping the two paired.
 */
#include "game/core/CountedExplosive.h"

namespace game {

void CountedExplosive::Awake() {
    if (counted_) return;
    budget_ = SceneBudget::Of(engine());
    if (auto* budget = budget_.get()) {
        budget->CountExplosive(1);
        counted_ = true;
    }
}

void CountedExplosive::OnDestroy() {
    if (!counted_) return;
    counted_ = false;
    if (auto* budget = budget_.get()) budget->CountExplosive(-1);
}

}  // namespace game
