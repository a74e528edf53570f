/*
 * Creates, loads, saves and reads audio clips, each a handle to shared sample data or to nothing.
 * Samples come from the caller or from WAV and Ogg bytes, and a path is read into memory before it
 * takes the same decoding route. Rejected input is logged and gives an empty clip. The samples sit
 * in a float or a 16-bit vector, and `format` tells which one to use.
 */
#include "engine_api/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/OggCodec.h"
#include "engine/audio/WavCodec.h"
#include "engine_api/Check.h"

namespace eng {
namespace {

// Name returns a reference, so an empty clip needs a string that outlives the call.
const std::string kNoName;

// Accepts mono or stereo at 8000 to 192000 Hz with a sample count that fills whole frames: 7
// samples in 2 channels are refused. The channel test comes first, which keeps the modulo from
// dividing by zero.
bool ValidLayout(std::size_t sampleCount, int channels, int sampleRate, const std::string& name) {
    if (channels < 1 || channels > 2 || sampleRate < 8000 || sampleRate > 192000 || sampleCount == 0 ||
        sampleCount % static_cast<std::size_t>(channels) != 0) {
        LogAudioToStderr("clip '" + name + "': invalid layout (" + std::to_string(sampleCount) +
                         " samples, " + std::to_string(channels) + " channels, " +
                         std::to_string(sampleRate) + " Hz)");
        return false;
    }
    return true;
}

// Replaces the contents of `bytes` with the whole file. An empty file counts as read, which leaves
// the verdict to the decoder.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Only '/' counts as a separator: "sfx/hit.wav" gives "hit.wav", and a path without one comes back
// whole.
std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

using Decoder = bool (*)(std::span<const std::uint8_t>, AudioClipData&, std::string&);

}  // namespace

AudioClip AudioClip::FromSamples(std::vector<float> interleaved, int channels, int sampleRate,
                                 std::string name) {
    // Has to run before the moves below, while the vector still has its size and the name can
    // still be logged.
    if (!ValidLayout(interleaved.size(), channels, sampleRate, name)) return {};
    auto data = std::make_shared<AudioClipData>();
    data->name = std::move(name);
    data->channels = channels;
    data->sampleRate = sampleRate;
    data->format = SampleFormat::Float32;
    data->floatSamples = std::move(interleaved);
    return AudioClip(std::move(data));
}

AudioClip AudioClip::FromSamples(std::vector<std::int16_t> interleaved, int channels, int sampleRate,
                                 std::string name) {
    if (!ValidLayout(interleaved.size(), channels, sampleRate, name)) return {};
    auto data = std::make_shared<AudioClipData>();
    data->name = std::move(name);
    data->channels = channels;
    data->sampleRate = sampleRate;
    data->format = SampleFormat::Int16;
    // Kept as 16-bit rather than converted, which takes half the memory of floats; SampleAt scales
    // on reading.
    data->intSamples = std::move(interleaved);
    return AudioClip(std::move(data));
}

namespace {

// Runs `decode` on the bytes; null (and a log line) when the content is rejected.
std::shared_ptr<AudioClipData> DecodeWith(Decoder decode, std::span<const std::uint8_t> bytes,
                                          std::string name, const char* kind) {
    auto data = std::make_shared<AudioClipData>();
    std::string error;
    // The decoder fills a fresh object, so whatever it wrote before failing is dropped with it and
    // no half-decoded clip gets out.
    if (!decode(bytes, *data, error)) {
        LogAudioToStderr(std::string(kind) + " '" + name + "' rejected: " + error);
        return nullptr;
    }
    data->name = std::move(name);
    return data;
}

// The log shows the full path when reading fails, but the clip and any decoding error carry only
// the file name.
std::shared_ptr<AudioClipData> LoadWith(Decoder decode, const std::string& path, const char* kind) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        LogAudioToStderr(std::string(kind) + " '" + path + "' cannot be read");
        return nullptr;
    }
    return DecodeWith(decode, bytes, FileName(path), kind);
}

}  // namespace

AudioClip AudioClip::DecodeWav(std::span<const std::uint8_t> bytes, std::string name) {
    // A null result becomes an empty clip, so callers test IsEmpty to detect failure.
    return AudioClip(DecodeWith(&DecodeWavBytes, bytes, std::move(name), "WAV"));
}

AudioClip AudioClip::DecodeOgg(std::span<const std::uint8_t> bytes, std::string name) {
    return AudioClip(DecodeWith(&DecodeOggBytes, bytes, std::move(name), "Ogg"));
}

AudioClip AudioClip::LoadWav(const std::string& path) {
    return AudioClip(LoadWith(&DecodeWavBytes, path, "WAV"));
}

AudioClip AudioClip::LoadOgg(const std::string& path) {
    return AudioClip(LoadWith(&DecodeOggBytes, path, "Ogg"));
}

AudioClip AudioClip::Load(const std::string& path) {
    std::string ext;
    // "sfx/Hit.WAV" gives "WAV", lower-cased next to "wav". Without a dot the extension stays
    // empty and the file is refused as unknown.
    if (const auto dot = path.find_last_of('.'); dot != std::string::npos) ext = path.substr(dot + 1);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "wav") return LoadWav(path);
    if (ext == "ogg") return LoadOgg(path);
    LogAudioToStderr("'" + path + "': unknown audio file type");
    return {};
}

bool AudioClip::SaveWav(const std::string& path) const {
    if (!data_) {
        LogAudioToStderr("cannot save an empty clip to '" + path + "'");
        return false;
    }
    const std::vector<std::uint8_t> bytes = EncodeWavBytes(*data_);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test covers both failures, since writing to a stream that did not open also sets its
    // error state.
    if (!out) {
        LogAudioToStderr("cannot write '" + path + "'");
        return false;
    }
    return true;
}

bool AudioClip::IsEmpty() const {
    return !data_;
}
const std::string& AudioClip::Name() const {
    return data_ ? data_->name : kNoName;
}
int AudioClip::Channels() const {
    return data_ ? data_->channels : 0;
}
int AudioClip::SampleRate() const {
    return data_ ? data_->sampleRate : 0;
}

std::size_t AudioClip::FrameCount() const {
    if (!data_) return 0;
    const std::size_t samples =
        data_->format == SampleFormat::Float32 ? data_->floatSamples.size() : data_->intSamples.size();
    // Samples are interleaved, so 88200 of them in stereo are 44100 frames.
    return samples / static_cast<std::size_t>(data_->channels);
}

float AudioClip::Length() const {
    // Divides in double because whole numbers would lose the fraction: 22050 frames at 44100 Hz
    // must give 0.5 s, not 0.
    return data_ ? static_cast<float>(static_cast<double>(FrameCount()) / data_->sampleRate) : 0.0f;
}

SampleFormat AudioClip::Format() const {
    return data_ ? data_->format : SampleFormat::Float32;
}

std::span<const float> AudioClip::FloatSamples() const {
    // A view into the shared data, valid only while some copy of the clip keeps it alive. It is
    // empty for a 16-bit clip, whose float vector is not filled.
    return data_ ? std::span<const float>(data_->floatSamples) : std::span<const float>();
}

std::span<const std::int16_t> AudioClip::Int16Samples() const {
    return data_ ? std::span<const std::int16_t>(data_->intSamples) : std::span<const std::int16_t>();
}

float AudioClip::SampleAt(std::size_t index) const {
    // The index counts interleaved samples, not frames: the second channel of stereo frame 10 is
    // at 10 × 2 + 1 = 21.
    ENG_CHECK(data_ && index < FrameCount() * static_cast<std::size_t>(data_->channels), 0.0f);
    if (data_->format == SampleFormat::Float32) return data_->floatSamples[index];
    // Maps the 16-bit range to -1 up to just under 1: -32768 gives -1.0 and 16384 gives 0.5.
    return data_->intSamples[index] / 32768.0f;
}

}  // namespace eng
