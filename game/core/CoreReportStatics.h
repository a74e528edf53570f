#pragma once
// Adds the placement controller's shared values to the run report's "statics".

namespace eng {
class Engine;
}

namespace game {

/// Registers "materialCounter", "modeName", "nowCameraMode", "isShakeCamera", "speedValue",
/// "qualitySet", "isCinemaMode" and "currentStageNo" (once per engine; later calls replace them).
void RegisterCoreReportStatics(eng::Engine& engine);

}  // namespace game
