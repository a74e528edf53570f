#pragma once
// Names of the detonation templates that missiles, TNT, presents and phones create, and of the
// explosion-effect templates whose copies shake the camera by name.

namespace game {

/// The rocket detonation: missiles, presents and phones.
inline constexpr const char* kRocketDetonation = "Detonator_Rocket_Korr";
/// The craft detonation: bombs and TNT; frees craft blocks and lights TNT.
inline constexpr const char* kCraftDetonation = "DetonatorCraft_Korr";

/// Explosion-effect templates: a full-sized blast and a craft blast shake the camera the normal way,
/// the tiny one and the missile-craft one the missile way.
inline constexpr const char* kNormalEffect = "Detonator";
inline constexpr const char* kTinyEffect = "Detonator-Tiny";
inline constexpr const char* kCraftEffect = "DetonatorCraft";
inline constexpr const char* kMissileCraftEffect = "DetonatorMissileCraft";

}  // namespace game
