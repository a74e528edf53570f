#pragma once
// Amplitude envelopes for synthesized notes and effects.

#include <cmath>

namespace content {

/// Attack-decay-sustain-release level at `t` seconds after a note starts that is held for `held` seconds;
/// 0 before the start and once the release has run out. Curves are smooth so notes start and end without
/// clicks.
inline float Adsr(double t, double held, double attack, double decay, double sustain, double release) {
    auto level = [&](double u) {
        if (u < attack) {
            const double x = u / attack;
            return x * x * (3 - 2 * x);
        }
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0.0f;
    if (t < held) return static_cast<float>(level(t));
    if (t >= held + release) return 0.0f;
    const double x = (t - held) / release;
    return static_cast<float>(level(held) * (1 - x) * (1 - x));
}

/// Percussive envelope: a short linear attack of `attack` seconds, then exponential decay with time constant
/// `tau`.
inline float Percussive(double t, double attack, double tau) {
    if (t < 0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace content
