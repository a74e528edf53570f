#pragma once
// The game's two music pieces, synthesized note by note.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine_api/AudioClip.h"

namespace content {

/// The cheerful sandbox loop: 16 bars at 120 beats per minute (32 s, stereo) that loop seamlessly.
eng::AudioClip BuildSandboxMusic(int sampleRate, const std::string& name);
/// The same loop as small pieces of work (a few milliseconds each), to run in order, for example one per
/// frame behind a loading screen; the last piece stores the clip in `out`.
std::vector<std::function<void()>> SandboxMusicSteps(int sampleRate, const std::string& name,
                                                     std::shared_ptr<eng::AudioClip> out);
/// The night-show piece: strings, music box, timpani and a build-up to a finale (about 66 s, stereo, played
/// once).
eng::AudioClip BuildShowMusic(int sampleRate, const std::string& name);

}  // namespace content
