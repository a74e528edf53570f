/*
 * Holds interleaved float samples that callers sum into with Add, then shape in place and convert
 * with ToClip. Sums may pass full scale while mixing, since nothing limits them until Normalize or
 * Saturate runs. Each shaping call rewrites the shared samples, so their order changes the result.
 */
#include "content/audio/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {

// The frame count is rounded to nearest, so 0.16 s at 44100 Hz gives 7056 frames. It is declared
// before the samples and so is ready when they are sized from it.
SoundBuffer::SoundBuffer(int sampleRate, int channels, double seconds, bool wrap)
    : rate_(sampleRate),
      channels_(channels),
      frames_(static_cast<std::size_t>(seconds * sampleRate + 0.5)),
      wrap_(wrap),
      samples_(frames_ * static_cast<std::size_t>(channels), 0.0f) {}

void SoundBuffer::Add(std::size_t frame, float value, float pan) {
    if (frame >= frames_) {
        // The zero check keeps the modulo below from dividing by zero. With wrap on, frame 1050 of
        // a 1000-frame buffer lands on frame 50.
        if (!wrap_ || frames_ == 0) return;
        frame %= frames_;
    }
    if (channels_ == 1) {
        samples_[frame] += value;
        return;
    }
    // Pan maps to an angle from 0 to a quarter turn. The factor of root two makes centre pan write
    // the value unchanged to both sides, while hard left gives 1.414 and 0.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    samples_[2 * frame] += value * std::cos(angle) * 1.41421356f;
    samples_[2 * frame + 1] += value * std::sin(angle) * 1.41421356f;
}

float SoundBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

void SoundBuffer::Normalize(float peakDb) {
    const float peak = Peak();
    if (peak <= 0.0f) return;
    // With a peak of 0.25 and a target of -6 dB, the gain is 0.501 / 0.25, about 2.
    const float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (float& s : samples_) s *= gain;
}

void SoundBuffer::FadeIn(double seconds) {
    const std::size_t n = std::min(frames_, FrameAt(seconds));
    for (std::size_t f = 0; f < n; ++f) {
        const float x = static_cast<float>(f) / static_cast<float>(n);
        const float g = x * x * (3 - 2 * x);
        for (int c = 0; c < channels_; ++c) At(f, c) *= g;
    }
}

void SoundBuffer::FadeOut(double seconds) {
    const std::size_t n = std::min(frames_, FrameAt(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(n);  // 0 at the very end
        const float g = x * x * (3 - 2 * x);
        // Counts back from the last frame, whose gain is exactly 0. Capping n at the frame count
        // keeps the unsigned index from going below zero.
        for (int c = 0; c < channels_; ++c) At(frames_ - 1 - i, c) *= g;
    }
}

void SoundBuffer::Saturate(float drive) {
    Saturate(drive, 0, frames_);
}

void SoundBuffer::Saturate(float drive, std::size_t from, std::size_t to) {
    // Scaling by 1 / tanh(drive) keeps an input of 1 at 1. The drive must not be zero.
    const float norm = 1.0f / std::tanh(drive);
    const std::size_t end = std::min(to, frames_) * static_cast<std::size_t>(channels_);
    for (std::size_t i = from * static_cast<std::size_t>(channels_); i < end; ++i)
        samples_[i] = std::tanh(drive * samples_[i]) * norm;
}

eng::AudioClip SoundBuffer::ToClip(const std::string& name, bool asInt16) const {
    if (!asInt16) return eng::AudioClip::FromSamples(samples_, channels_, rate_, name);
    std::vector<std::int16_t> ints(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // Clamping first keeps the rounded value within -32767 to 32767, so the narrowing cast
        // cannot overflow.
        ints[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
    }
    return eng::AudioClip::FromSamples(std::move(ints), channels_, rate_, name);
}

}  // namespace content
