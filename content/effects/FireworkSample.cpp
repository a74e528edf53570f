/*
 * Lays out the night fireworks scene: a sample stage, a volley object that keeps launching shells,
 * and one kaleidoscope and one particle grid created by template name, so the effect templates
 * must be registered beforehand.
 */
#include "content/effects/EffectTemplates.h"
#include "content/effects/FireworkVolley.h"
#include "content/samples/SampleStage.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace content {

void BuildFireworkSample(eng::Engine& e) {
    BuildSampleStage(e, "Fireworks", "shells rise, slow down and burst into coloured stars", {0, 6, -38},
                     {0, 18, 0});
    e.graphics().SetSky(eng::SkyKind::Night);
    e.CreateObject("FireworkVolley").AddComponent<FireworkVolley>();
    e.Instantiate(effect_templates::kKaleidoscope, {-22, 14, 10}, eng::Quaternion::Identity());
    e.Instantiate(effect_templates::kParticleGrid, {14, 4, 10}, eng::Quaternion::Identity());
}

}  // namespace content
