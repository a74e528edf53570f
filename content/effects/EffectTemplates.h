#pragma once
// Templates built on the small effect behaviours: firework shells that rise and burst into coloured
// stars, a launcher that fires shells, a kaleidoscope and a particle grid for the show, and
// decorations that drift, swing and spin.

namespace eng {
class Engine;
}

namespace content {

namespace effect_templates {
inline constexpr const char* kFireworkShell = "FireworkShell";
inline constexpr const char* kFireworkBurst = "FireworkBurst";
inline constexpr const char* kFireworkShooter = "FireworkShooter";
inline constexpr const char* kKaleidoscope = "Kaleidoscope";
inline constexpr const char* kParticleGrid = "ParticleGrid";
inline constexpr const char* kDecorDrift = "DecorDrift";
inline constexpr const char* kDecorSwing = "DecorSwing";
inline constexpr const char* kDecorSpin = "DecorSpin";
}  // namespace effect_templates

/// Registers the templates above in the template store.
void RegisterEffectTemplates(eng::Engine& engine);

/// The "sample-fireworks" scene: shells rising from a row of launch points at night.
void BuildFireworkSample(eng::Engine& engine);

}  // namespace content
