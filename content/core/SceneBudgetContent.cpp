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
// (0 ultra-low, 1 low, 2 high, 3 lowest). Measured with bench/flood_bench.cpp on the shared build
// machine: a pile of 5x5 blocks dropped on one spot, every body awake, costs a mean frame of about
// 40 ms at 2,000 bodies on the low levels and 100 ms or more at 3,000 (BM_BodyCost); the high level
// solves with more iterations and costs that at about 1,500; the lowest level, with its long physics
// step, at about 3,000. Sixty seconds of 5x5 presses under the 2,500 first tried still gave a median
// frame of 56 ms (BM_Flood), so each budget sits at the count where that worst case stays near 40 ms.
constexpr int kBodyBudget[4] = {2000, 2000, 1500, 3000};
// Most explosives (missiles, bombs, blasts) and explosion effects live at once: enough for a screen
// full of blasts. Sixty seconds of missile presses every millisecond (BM_Flood) gave a worst frame of
// 175 ms with 60 and of 31 ms with 30, the blasts' debris and sparks being most of the cost.
constexpr int kExplosiveCap = 30;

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
