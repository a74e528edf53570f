#pragma once
// Names of the detonation templates that missiles, TNT, presents and phones create.

namespace game {

/// The rocket detonation: missiles, presents and phones.
inline constexpr const char* kRocketDetonation = "Detonator_Rocket_Korr";
/// The craft detonation: bombs and TNT; frees craft blocks and lights TNT.
inline constexpr const char* kCraftDetonation = "DetonatorCraft_Korr";

}  // namespace game
