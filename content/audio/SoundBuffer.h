#pragma once
// A float mixing buffer for synthesized sounds: voices are summed into it, then it is filtered, faded and
// normalised, and finally turned into an AudioClip.

#include <cstddef>
#include <string>
#include <vector>

#include "engine_api/AudioClip.h"

namespace content {

class SoundBuffer {
  public:
    /// `seconds` of silence at `sampleRate` with 1 or 2 channels. With `wrap`, writes past the end continue
    /// at the start, so that the tails of a looping piece ring into its beginning.
    SoundBuffer(int sampleRate, int channels, double seconds, bool wrap = false);

    int SampleRate() const { return rate_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const { return frames_; }
    /// Frame index of time `seconds` (not wrapped).
    std::size_t FrameAt(double seconds) const { return static_cast<std::size_t>(seconds * rate_ + 0.5); }

    /// Adds a mono value at `frame`, panned equal-power (`pan` -1 left .. 1 right; ignored for mono).
    void Add(std::size_t frame, float value, float pan = 0.0f);
    /// Sample of `channel` at `frame`; asserts on out-of-range arguments.
    float& At(std::size_t frame, int channel) { return samples_[frame * channels_ + channel]; }
    /// Largest absolute sample.
    float Peak() const;
    /// Scales so that the peak sits at `peakDb` dBFS; a silent buffer stays silent.
    void Normalize(float peakDb);
    /// Smooth fade from silence over the first `seconds`.
    void FadeIn(double seconds);
    /// Smooth fade to silence over the last `seconds`.
    void FadeOut(double seconds);
    /// Gentle saturation: tanh(drive·x)/drive-like curve that rounds off peaks without hard clipping.
    void Saturate(float drive);
    /// Saturate over frames [from, to) only.
    void Saturate(float drive, std::size_t from, std::size_t to);
    /// Interleaved samples. Valid until the buffer changes.
    std::vector<float>& Samples() { return samples_; }

    /// The buffer as a clip: 16-bit samples when `asInt16`, floats otherwise.
    eng::AudioClip ToClip(const std::string& name, bool asInt16) const;

  private:
    int rate_;
    int channels_;
    std::size_t frames_;
    bool wrap_;
    std::vector<float> samples_;
};

}  // namespace content
