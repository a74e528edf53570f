#pragma once
// Templates of the sandbox's basic shapes and of the game scene's controller objects, registered
// once per engine.

namespace eng {
class Engine;
}

namespace content {

/// Template names, as the game scene and other content builders find them.
namespace templates {
inline constexpr const char* kCubeNormal = "CubeNormal";
inline constexpr const char* kCube5_5 = "Cube5_5";
inline constexpr const char* kSphereNormal = "SphereNormal";
inline constexpr const char* kDomino = "Domino";
inline constexpr const char* kBridge = "Bridge";
inline constexpr const char* kWedge = "Wedge";
inline constexpr const char* kTurret = "Turret";
inline constexpr const char* kMissile = "Missile";
inline constexpr const char* kBomb = "Bomb";
inline constexpr const char* kBlockLine = "BlockLine";
inline constexpr const char* kSpinningCube = "SpinningCube";
/// The placement controller with its designer values; the scene names its copy "CreateCube".
inline constexpr const char* kPlacementController = "PlacementController";
/// The sound object; the scene names its copy "BGM".
inline constexpr const char* kGameSound = "GameSound";
}  // namespace templates

/// Registers every template above.
void RegisterCoreTemplates(eng::Engine& engine);

}  // namespace content
