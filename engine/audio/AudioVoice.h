#pragma once
// Checked handle to a sound source of an AudioDevice: an index plus a generation, so that a handle kept after
// the source was destroyed reads as none instead of reaching another source.

#include <cstdint>

namespace eng {

struct AudioVoice {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live source

    /// True for the default-constructed handle (it names no source).
    constexpr bool IsNone() const { return generation == 0; }
    constexpr bool operator==(const AudioVoice&) const = default;
};

}  // namespace eng
