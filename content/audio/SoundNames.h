#pragma once
// Names under which GameSounds offers the game's synthesized sounds.

#include <array>
#include <string_view>

namespace content::sounds {

inline constexpr std::string_view kSandboxMusic = "music_sandbox";  // looping background music
inline constexpr std::string_view kShowMusic = "music_show";        // the night show piece, played once
inline constexpr std::string_view kCreate = "create";               // placing an object
inline constexpr std::string_view kMissile = "missile";             // missile launch
inline constexpr std::string_view kExplosionNear1 = "explosion_near_1";
inline constexpr std::string_view kExplosionNear2 = "explosion_near_2";
inline constexpr std::string_view kExplosionFar1 = "explosion_far_1";
inline constexpr std::string_view kExplosionFar2 = "explosion_far_2";
inline constexpr std::string_view kClick = "click";  // interface buttons
inline constexpr std::string_view kFuse = "fuse";    // a burning fuse
inline constexpr std::string_view kTurretShot = "turret_shot";
inline constexpr std::string_view kBombWhistle = "bomb_whistle";  // a bomb falling

/// Every sound name, in a fixed order.
inline constexpr std::array kAll = {kSandboxMusic,   kShowMusic,      kCreate,        kMissile,
                                    kExplosionNear1, kExplosionNear2, kExplosionFar1, kExplosionFar2,
                                    kClick,          kFuse,           kTurretShot,    kBombWhistle};
/// Variants a blast near the camera picks from.
inline constexpr std::array kExplosionNear = {kExplosionNear1, kExplosionNear2};
/// Variants a blast far from the camera picks from.
inline constexpr std::array kExplosionFar = {kExplosionFar1, kExplosionFar2};

}  // namespace content::sounds
