#pragma once
// Ogg Vorbis decoding for clip data (through the stb_vorbis decoder of libstb).

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClipData.h"

namespace eng {

/// Decodes Ogg Vorbis bytes into 16-bit samples in `out`; false with a reason in `error` on malformed input
/// or more than two channels.
bool DecodeOggBytes(std::span<const std::uint8_t> bytes, AudioClipData& out, std::string& error);

}  // namespace eng
