#pragma once
// A decoded sound: interleaved mono or stereo PCM (float or 16-bit) with its sample rate, held by shared
// ownership so that the game, content and the audio device can all keep the same clip cheaply.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct AudioClipData;

/// Storage format of a clip's samples.
enum class SampleFormat { Float32, Int16 };

/// A cheap handle to immutable decoded samples: copies share them, and they live while any copy does.
class AudioClip {
  public:
    /// An empty clip: plays nothing, has zero length and compares equal to every other empty clip.
    AudioClip() = default;

    /// Clip from interleaved float samples in [-1, 1] (1 or 2 channels, rate 8000..192000 Hz); empty and
    /// logged when the layout is invalid.
    static AudioClip FromSamples(std::vector<float> interleaved, int channels, int sampleRate,
                                 std::string name = {});
    /// Clip from interleaved 16-bit samples; empty and logged when the layout is invalid.
    static AudioClip FromSamples(std::vector<std::int16_t> interleaved, int channels, int sampleRate,
                                 std::string name = {});
    /// Decodes a RIFF/WAVE file (PCM 8/16/24/32-bit or 32-bit float, mono or stereo); empty and logged on any
    /// error.
    static AudioClip LoadWav(const std::string& path);
    /// Decodes an Ogg Vorbis file (mono or stereo); empty and logged on any error.
    static AudioClip LoadOgg(const std::string& path);
    /// Loads by extension (".wav" or ".ogg", case-insensitive); empty and logged for anything else.
    static AudioClip Load(const std::string& path);
    /// Decodes WAV bytes held in memory; empty and logged on any error.
    static AudioClip DecodeWav(std::span<const std::uint8_t> bytes, std::string name = {});
    /// Decodes Ogg Vorbis bytes held in memory; empty and logged on any error.
    static AudioClip DecodeOgg(std::span<const std::uint8_t> bytes, std::string name = {});

    /// Writes the clip as WAV (16-bit PCM for Int16 clips, 32-bit float otherwise); false and logged on
    /// failure or for an empty clip.
    bool SaveWav(const std::string& path) const;

    /// True when the clip holds no samples.
    bool IsEmpty() const;
    /// True when the clip holds samples.
    explicit operator bool() const { return !IsEmpty(); }
    /// Name given at creation (the file name for loaded clips); empty for an empty clip. Valid while this
    /// handle lives.
    const std::string& Name() const;
    /// 1 or 2; 0 for an empty clip.
    int Channels() const;
    /// Frames per second; 0 for an empty clip.
    int SampleRate() const;
    /// Number of frames (samples per channel).
    std::size_t FrameCount() const;
    /// Duration in seconds at pitch 1.
    float Length() const;
    /// Storage format of the samples (Float32 for an empty clip).
    SampleFormat Format() const;
    /// Interleaved float samples; empty unless Format() is Float32. Valid while this handle lives.
    std::span<const float> FloatSamples() const;
    /// Interleaved 16-bit samples; empty unless Format() is Int16. Valid while this handle lives.
    std::span<const std::int16_t> Int16Samples() const;
    /// Sample `index` of the interleaved data as a float in [-1, 1]; asserts on an out-of-range index.
    float SampleAt(std::size_t index) const;

    /// True when both handles share the same decoded data (or are both empty).
    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

    /// The shared data, for the audio engine's buffer cache; null for an empty clip.
    const std::shared_ptr<const AudioClipData>& Data() const { return data_; }

  private:
    explicit AudioClip(std::shared_ptr<const AudioClipData> data) : data_(std::move(data)) {}
    std::shared_ptr<const AudioClipData> data_;
};

}  // namespace eng
