#pragma once
// The game's sounds, synthesized in code on first request and kept for the owner's lifetime.

#include <map>
#include <string>
#include <string_view>

#include "content/audio/SoundNames.h"
#include "engine_api/AudioClip.h"

namespace content {

class GameSounds {
  public:
    /// The rate sounds are rendered at unless told otherwise, in frames per second.
    static constexpr int kSampleRate = 44100;
    /// Sounds are rendered at `sampleRate` frames per second.
    explicit GameSounds(int sampleRate = kSampleRate) : sampleRate_(sampleRate) {}

    /// The clip named `name` (see SoundNames.h), built on the first call and shared afterwards; an empty clip
    /// (logged) for an unknown name. The clip stays valid as long as any copy of it is held.
    eng::AudioClip Get(std::string_view name);
    /// True when `name` is one of the game's sounds.
    static bool Has(std::string_view name);

  private:
    int sampleRate_;
    std::map<std::string, eng::AudioClip, std::less<>> cache_;
};

}  // namespace content
