#include "content/core/SceneBudgetContent.h"

#include <string>

#include "engine_api/Engine.h"
#include "engine_api/ExplosionEffect.h"
#include "game/core/CountedExplosive.h"
#include "game/core/SceneBudget.h"
#include "game/destruction/BlastEffect.h"
#include "game/destruction/ExplosionForce.h"
#include "game/destruction/MissileControler.h"

namespace content {

namespace {

// Most bodies in the physics world per quality level, indexed by the stored "QUALITY" value
// (0 ultra-low, 1 low, 2 high, 3 lowest). Measured with bench/flood_bench on the two-core build
// machine: the frame time of an awake pile grows about linearly with its bodies, and these are the
// counts at which a frame of the level's physics step (ultra-low and lowest step less often) stays
// near 50 ms.
constexpr int kBodyBudget[4] = {4000, 4000, 3000, 5000};
// Most explosives (missiles, bombs, blasts) and explosion effects live at once: enough for a screen
// full of blasts, few enough that their overlap queries and visuals stay a small part of a frame.
constexpr int kExplosiveCap = 60;

}  // namespace

void AddSceneBudget(eng::SceneObject controllerTemplate) {
    auto budget = controllerTemplate.AddComponent<game::SceneBudget>();
    for (size_t i = 0; i < budget->bodyBudget.size(); ++i) budget->bodyBudget[i] = kBodyBudget[i];
    budget->explosiveCap = kExplosiveCap;
    budget->noteSeconds = 2.5f;
}

void MarkCountedExplosives(eng::Engine& e) {
    for (const std::string& name : e.TemplateNames()) {
        eng::SceneObject t = e.FindTemplate(name);
        if (!t || t.GetComponent<game::CountedExplosive>()) continue;
        if (t.GetComponent<game::ExplosionForce>() || t.GetComponent<game::MissileControler>() ||
            t.GetComponent<game::BlastEffect>() || t.GetComponent<eng::ExplosionEffect>())
            t.AddComponent<game::CountedExplosive>();
    }
}

}  // namespace content
