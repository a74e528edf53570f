#include "game/effects/LightFade.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace game {

void LightFade::Start() {
    if (auto light = gameObject().GetComponent<eng::Light>()) peak_ = light->intensity;
    age_ = 0;
}

void LightFade::Update() {
    auto light = gameObject().GetComponent<eng::Light>();
    if (!light) return;
    age_ += engine().time().deltaTime();
    float left = fadeSec > 0 ? std::max(0.0f, 1 - age_ / fadeSec) : 0.0f;
    // Quadratic fall-off: bright at the bang, quickly dim, no visible step at the end.
    light->intensity = peak_ * left * left;
    if (left <= 0) {
        light->SetEnabled(false);
        SetEnabled(false);
    }
}

}  // namespace game
