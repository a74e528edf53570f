#pragma once
// The decoded samples behind an eng::AudioClip; immutable once built and shared by every copy of the clip.

#include <cstdint>
#include <string>
#include <vector>

#include "engine_api/AudioClip.h"

namespace eng {

struct AudioClipData {
    std::string name;
    int channels = 0;
    int sampleRate = 0;
    SampleFormat format = SampleFormat::Float32;
    std::vector<float> floatSamples;       // filled when format is Float32
    std::vector<std::int16_t> intSamples;  // filled when format is Int16
};

}  // namespace eng
