#pragma once
// Small scenes that each show one capability alone, for contributors to look at and to start from:
// reachable with `--scene NAME` (`--scene list` prints every scene).

namespace eng {
class Engine;
}

namespace content {

/// Adds "sample-stacking", "sample-explosions", "sample-demolition", "sample-particles",
/// "sample-widgets", "sample-sound", "sample-fireworks" and "sample-forcetoys" to the build list, in that
/// order.
void RegisterSamples(eng::Engine& engine);

void BuildStackingSample(eng::Engine& engine);
void BuildExplosionSample(eng::Engine& engine);
void BuildDemolitionSample(eng::Engine& engine);
void BuildParticleSample(eng::Engine& engine);
void BuildWidgetSample(eng::Engine& engine);
void BuildSoundSample(eng::Engine& engine);
/// Hopping blocks kept in a yard, and the push under the held mouse button.
void BuildForceToysSample(eng::Engine& engine);

}  // namespace content
