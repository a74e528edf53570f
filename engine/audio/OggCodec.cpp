/*
 * Decodes a complete in-memory Ogg Vorbis stream to interleaved 16-bit samples in one stb_vorbis
 * call and fills the clip only after every check has passed.
 */
#include "engine/audio/OggCodec.h"

#include <climits>
#include <cstdlib>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace eng {

bool DecodeOggBytes(std::span<const std::uint8_t> bytes, AudioClipData& out, std::string& error) {
    if (bytes.size() < 4 || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    int channels = 0;
    int rate = 0;
    short* raw = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &raw);
    // stb_vorbis hands over a malloc'd buffer; owning it here frees it on the error returns too,
    // and free accepts null.
    std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
    if (frames <= 0 || raw == nullptr) {
        error = "not a decodable Ogg Vorbis stream";
        return false;
    }
    if (channels < 1 || channels > 2) {
        error = "unsupported channel count " + std::to_string(channels);
        return false;
    }
    out.channels = channels;
    out.sampleRate = rate;
    out.format = SampleFormat::Int16;
    // The decoder counts frames per channel: 1000 stereo frames are 2000 shorts.
    out.intSamples.assign(raw, raw + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    return true;
}

}  // namespace eng
