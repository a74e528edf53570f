/*
 * Derives one factor k from the object's age and drives scale, colour alpha and light intensity
 * with it.
 */
#include "game/stages/GlowPulse.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace game {

void GlowPulse::Update() {
    age_ += engine().time().deltaTime();
    float k;
    if (age_ < growTime)
        k = growTime > 0 ? age_ / growTime : 1;
    else if (age_ < growTime + holdTime)
        // A slow throb while the pieces are pulled in.
        k = 0.85f + 0.15f * std::sin((age_ - growTime) * 12.0f);
    else
        k = fadeTime > 0 ? std::max(0.0f, 1 - (age_ - growTime - holdTime) / fadeTime) : 0;
    // With the default times, k is 0.5 at 0.15 s, swings between 0.7 and 1 during the hold, is 0.5
    // again at 1.8 s and stays 0 from 2.1 s.
    float s = maxScale * k;
    transform().SetLocalScale({s, s, s});
    if (auto r = gameObject().GetComponent<eng::MeshRenderer>()) {
        eng::Color c = r->tint;
        c.a = k;
        r->tint = c;
    }
    if (auto l = gameObject().GetComponent<eng::Light>()) l->intensity = maxIntensity * k;
}

}  // namespace game
