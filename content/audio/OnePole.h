#pragma once
// One-pole low-pass filter (6 dB per octave); its complement gives a high-pass.

#include <cmath>

namespace content {

class OnePole {
  public:
    OnePole(float cutoffHz, float sampleRate) { SetCutoff(cutoffHz, sampleRate); }
    /// Moves the cutoff; the filter keeps its state, so sweeps are smooth.
    void SetCutoff(float cutoffHz, float sampleRate) {
        coefficient_ = 1.0f - std::exp(-6.2831853f * cutoffHz / sampleRate);
    }
    /// Low-passed input.
    float Low(float x) { return state_ += coefficient_ * (x - state_); }
    /// High-passed input (the input minus its low-passed part).
    float High(float x) { return x - Low(x); }

  private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

}  // namespace content
