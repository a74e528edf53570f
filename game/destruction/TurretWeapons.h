#pragma once
// The eleven turret weapons: their index (the weapon type every controller is given) and the name shown.

#include <array>
#include <string>

namespace game {

enum TurretWeapon : int {
    kVulcan = 0,
    kSologun = 1,
    kSniper = 2,
    kSeeker = 3,
    kRailgun = 4,
    kPlasma = 5,
    kBeam = 6,
    kHeat = 7,
    kLightning = 8,
    kFlame = 9,
    kPulse = 10,
};

inline constexpr int kTurretWeaponCount = 11;

inline const std::array<std::string, kTurretWeaponCount>& TurretWeaponNames() {
    static const std::array<std::string, kTurretWeaponCount> names{"Vulcan",    "Sologun", "Sniper", "Seeker",
                                                                   "Railgun",   "Plasma",  "Beam",   "Heat",
                                                                   "Lightning", "Flame",   "Pulse"};
    return names;
}

}  // namespace game
