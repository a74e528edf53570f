#pragma once
// The audio source's public voice id packs an AudioVoice handle into one integer (0 = no voice).

#include <cstdint>

#include "engine/audio/AudioVoice.h"

namespace eng {

/// The id of `voice`: index in the high half, generation in the low half; 0 for none.
constexpr std::uint64_t VoiceToId(AudioVoice voice) {
    return voice.IsNone() ? 0 : (static_cast<std::uint64_t>(voice.index) << 32) | voice.generation;
}

/// The handle an id names; none for 0.
constexpr AudioVoice VoiceFromId(std::uint64_t id) {
    return {static_cast<std::uint32_t>(id >> 32), static_cast<std::uint32_t>(id & 0xffffffffu)};
}

}  // namespace eng
