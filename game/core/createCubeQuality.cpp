// The quality levels of the placement controller: graphics preset, physics step, solver effort and
// whether new cubes and balls are plain primitives.

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"
#include "game/core/GlobalVariables.h"
#include "game/core/QualityLevel.h"
#include "game/core/createCube.h"

namespace game {

// Applies one of four quality rows and copies two play settings from the interface. The four
// setters differ only in the stored value they pass to ApplyQuality, which looks up the row,
// pushes it to graphics, timing, physics and the demolition manager, and then saves it. The cube
// and ball steps read qualitySet to choose between coloured primitives and textured templates.
void createCube::SetHighQuality() {
    ApplyQuality(HIGH);
}

void createCube::SetLowQuality() {
    ApplyQuality(LOW);
}

void createCube::SetUltraLowQuality() {
    ApplyQuality(ULTRA_LOW);
}

void createCube::SetFuckinUltraLowQuality() {
    ApplyQuality(FKN_ULTRA_LOW);
}

void createCube::SwitchShakeCamera() {
    // A missing toggle counts as off, and that value is saved too.
    GlobalVariables::isShakeCamera = shakeToggle && shakeToggle->isOn();
    engine().settings().SetInt("SHAKE", GlobalVariables::isShakeCamera ? 1 : 0);
}

void createCube::ChangeSpeed() {
    if (speedSlider) GlobalVariables::speedValue = speedSlider->value();
}

void createCube::ApplyQuality(int stored) {
    const QualityLevel& q = QualityLevelFor(stored);
    qualitySet = q.qualitySet;
    engine().graphics().SetQualityLevel(q.graphicsPreset);
    engine().time().SetFixedDeltaTime(q.fixedStep);
    engine().physics().SetSolverIterations(q.solverIterations);
    if (demolitionManager)
        demolitionManager->fragmentInterpolation = q.fragmentInterpolation
                                                       ? eng::RigidbodyInterpolation::Interpolate
                                                       : eng::RigidbodyInterpolation::None;
    // Saves the row's own value, so the setting names the row that was applied.
    engine().settings().SetInt("QUALITY", q.stored);
}

}  // namespace game
