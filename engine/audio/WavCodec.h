#pragma once
// RIFF/WAVE reading and writing for clip data.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClipData.h"

namespace eng {

/// Decodes WAV bytes into `out` (channels, rate, samples); false with a reason in `error` on malformed input.
bool DecodeWavBytes(std::span<const std::uint8_t> bytes, AudioClipData& out, std::string& error);

/// Encodes clip data as WAV bytes: 16-bit PCM for Int16 data, 32-bit IEEE float otherwise.
std::vector<std::uint8_t> EncodeWavBytes(const AudioClipData& data);

}  // namespace eng
