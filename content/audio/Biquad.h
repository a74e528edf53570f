#pragma once
// Second-order filter with low-pass and band-pass shapes (the common cookbook formulas).

#include <cmath>

namespace content {

class Biquad {
  public:
    /// Low-pass at `cutoffHz` with resonance `q` (0.707 is flat).
    void SetLowpass(float cutoffHz, float q, float sampleRate) {
        const float w = 6.2831853f * Clamp(cutoffHz, sampleRate) / sampleRate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float c = std::cos(w);
        Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    /// Band-pass around `centreHz` with a peak gain of 1.
    void SetBandpass(float centreHz, float q, float sampleRate) {
        const float w = 6.2831853f * Clamp(centreHz, sampleRate) / sampleRate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float c = std::cos(w);
        Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
    }
    /// Filtered input.
    float Process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    static float Clamp(float hz, float sampleRate) {
        return hz < 10.0f ? 10.0f : std::fmin(hz, 0.45f * sampleRate);
    }
    void Set(float b0, float b1, float b2, float a0, float a1, float a2) {
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = a1 / a0;
        a2_ = a2 / a0;
    }
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace content
