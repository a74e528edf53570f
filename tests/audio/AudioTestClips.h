#pragma once
// Small clips for the audio tests.

#include <cmath>
#include <vector>

#include "engine_api/AudioClip.h"

namespace audiotest {

/// A mono sine at `frequency` lasting `seconds`, peak `amplitude`.
inline eng::AudioClip Tone(float seconds, float frequency = 440.0f, float amplitude = 0.5f,
                           int rate = 44100) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            amplitude * std::sin(6.2831853f * frequency * static_cast<float>(i) / static_cast<float>(rate));
    }
    return eng::AudioClip::FromSamples(std::move(samples), 1, rate, "tone");
}

}  // namespace audiotest
