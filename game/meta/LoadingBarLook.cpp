/*
 * Update copies the slider's value to the fill and the label every frame; without a slider both
 * keep their last look.
 */
#include "game/meta/LoadingBarLook.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

void LoadingBarLook::Update() {
    const eng::Slider* s = progress.get();
    if (!s) return;
    const float t = std::clamp(s->normalizedValue(), 0.0f, 1.0f);
    if (eng::RectTransform* f = fill.get()) {
        // With no size or position offset the anchors alone set the edges, so the fill covers the
        // fraction `t` of its parent's width at any screen size.
        f->anchorMin = {0, 0};
        f->anchorMax = {t, 1};
        f->sizeDelta = {0, 0};
        f->anchoredPosition = {0, 0};
    }
    // Rounded down, so 0.999 still shows 99%.
    if (eng::Text* p = percent.get()) p->text = std::to_string(static_cast<int>(std::floor(t * 100))) + "%";
}

void LoadingBarLook::RemapReferences(const eng::CloneMap& map) {
    progress = map.Map(progress);
    fill = map.Map(fill);
    percent = map.Map(percent);
}

}  // namespace game
