#pragma once
// The audio source's voice id: an AudioVoice handle in the engine's one packed form (SlotId::Packed,
// 0 = no voice).

#include <cstdint>

#include "engine/audio/AudioVoice.h"
#include "engine/core/SlotMap.h"

namespace eng {

/// The id of `voice`: index in the high half, generation in the low half; 0 for none.
constexpr std::uint64_t VoiceToId(AudioVoice voice) {
    return SlotId{voice.index, voice.generation}.Packed();
}

/// The handle an id names; none for 0.
constexpr AudioVoice VoiceFromId(std::uint64_t id) {
    const SlotId slot = SlotId::Unpack(id);
    return {slot.index, slot.generation};
}

}  // namespace eng
