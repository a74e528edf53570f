#pragma once
// The game's short effect sounds, synthesized sample by sample (mono, so they can also be placed in 3D).

#include <cstdint>
#include <string>

#include "engine_api/AudioClip.h"

namespace content {

/// Bubbly rising "pop" for placing an object (0.22 s).
eng::AudioClip BuildCreatePop(int sampleRate, const std::string& name);
/// Short, soft tick for interface buttons (0.06 s).
eng::AudioClip BuildClick(int sampleRate, const std::string& name);
/// Rocket launch: a thump and a rising whoosh of noise (1.6 s).
eng::AudioClip BuildMissileWhoosh(int sampleRate, const std::string& name);
/// Close blast: a crack, a deep falling boom, debris noise and a long rumble (3.2 s); `seed` varies it.
eng::AudioClip BuildExplosionNear(int sampleRate, const std::string& name, std::uint32_t seed);
/// Distant blast: softer onset, only the low end, lower boom and a longer roll (3.8 s), quieter peak.
eng::AudioClip BuildExplosionFar(int sampleRate, const std::string& name, std::uint32_t seed);
/// Burning fuse: crackling hiss (2.5 s).
eng::AudioClip BuildFuseHiss(int sampleRate, const std::string& name);
/// Turret shot: a sharp crack with a short metallic ring and body (0.4 s).
eng::AudioClip BuildTurretShot(int sampleRate, const std::string& name);
/// Falling bomb: a whistle gliding down in pitch (2.2 s).
eng::AudioClip BuildBombWhistle(int sampleRate, const std::string& name);

}  // namespace content
