#pragma once
// The game's two music pieces, synthesized note by note.

#include <string>

#include "engine_api/AudioClip.h"

namespace content {

/// The cheerful sandbox loop: 16 bars at 120 beats per minute (32 s, stereo) that loop seamlessly.
eng::AudioClip BuildSandboxMusic(int sampleRate, const std::string& name);
/// The night-show piece: strings, music box, timpani and a build-up to a finale (about 66 s, stereo, played
/// once).
eng::AudioClip BuildShowMusic(int sampleRate, const std::string& name);

}  // namespace content
