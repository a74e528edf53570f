#pragma once
// Deterministic white noise for synthesized sounds: the same seed always gives the same sound.

#include <cstdint>

namespace content {

class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    /// Next sample, uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }
    /// Next value, uniform in [0, 1).
    float Unit() { return 0.5f * (Next() + 1.0f); }

  private:
    std::uint32_t state_;
};

}  // namespace content
