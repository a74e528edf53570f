/*
 * Counts down by frame time and launches one shell near its object at each expiry.
 */
#include "content/effects/FireworkVolley.h"

#include "content/effects/EffectTemplates.h"
#include "engine_api/Engine.h"

namespace content {

void FireworkVolley::Update() {
    untilNext_ -= engine().time().deltaTime();
    if (untilNext_ > 0) return;
    // Restarting from the full interval drops any overshoot, so a long frame launches one shell,
    // not several.
    untilNext_ = every;
    eng::Random& r = engine().random();
    eng::Vector3 at =
        gameObject().position() + eng::Vector3{r.Range(-halfWidth, halfWidth), 0, r.Range(-4.0f, 4.0f)};
    engine().Instantiate(effect_templates::kFireworkShell, at, eng::Quaternion::Identity());
}

}  // namespace content
