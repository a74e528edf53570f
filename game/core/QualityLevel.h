#pragma once
// The four quality levels of the settings panel and what each sets in the engine.

namespace game {

struct QualityLevel {
    /// The value stored under "QUALITY" (createCube::HIGH, LOW, ULTRA_LOW, FKN_ULTRA_LOW).
    int stored = 1;
    /// 2: new cubes and balls are plain coloured primitives; 1: textured templates.
    int qualitySet = 1;
    /// Index into the engine's graphics presets (Graphics::SetQualityLevel).
    int graphicsPreset = 1;
    /// Seconds of one physics step.
    float fixedStep = 0.03f;
    /// Default solver iterations of rigid bodies.
    int solverIterations = 30;
    /// Whether demolition fragments interpolate their motion.
    bool fragmentInterpolation = false;
};

/// The level stored as `stored`; LOW for any value that is not one of the four constants.
const QualityLevel& QualityLevelFor(int stored);

}  // namespace game
