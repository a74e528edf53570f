#pragma once
// The turret weapons' sounds, synthesized: a shot per projectile or one-shot beam, and a seamless loop
// for the continuous beams, the lightning arc and the flame.

#include "engine_api/AudioClip.h"

namespace content {

/// The sound of weapon `weapon` (0..10); empty for other numbers. Loops for weapons 6 to 9.
eng::AudioClip BuildWeaponSound(int weapon, int sampleRate = 44100);

}  // namespace content
