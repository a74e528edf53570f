/*
 * Maps scene names to the functions that build them; registering only stores the functions, and
 * none of the samples is built here.
 */
#include "content/samples/Samples.h"

#include "content/effects/EffectTemplates.h"
#include "engine_api/Engine.h"

namespace content {

void RegisterSamples(eng::Engine& e) {
    e.scenes().AddScene("sample-stacking", BuildStackingSample);
    e.scenes().AddScene("sample-explosions", BuildExplosionSample);
    e.scenes().AddScene("sample-demolition", BuildDemolitionSample);
    e.scenes().AddScene("sample-particles", BuildParticleSample);
    e.scenes().AddScene("sample-widgets", BuildWidgetSample);
    e.scenes().AddScene("sample-sound", BuildSoundSample);
    // This builder is not declared in Samples.h like the others, hence the effects header above.
    e.scenes().AddScene("sample-fireworks", BuildFireworkSample);
    e.scenes().AddScene("sample-forcetoys", BuildForceToysSample);
}

}  // namespace content
