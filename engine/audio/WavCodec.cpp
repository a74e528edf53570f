/*
 * Translates between RIFF/WAVE bytes and clip data. Decoding walks the chunk list, keeps the
 * latest format chunk, and hands the first data chunk to ConvertSamples once the format has been
 * checked. 16-bit PCM stays integer, while the other supported depths end up as floats. Encoding
 * writes a fixed 44-byte header followed by the samples, choosing the tag from the clip's sample
 * format. Header fields go through small little-endian helpers, so they do not depend on the
 * host's byte order.
 */
#include "engine/audio/WavCodec.h"

#include <cstring>

namespace eng {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
// Marks a format chunk whose real encoding is stored in its extension; DecodeWavBytes replaces
// this tag with the one found there.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Low byte first: 34 12 gives 0x1234. There is no bounds check, so the caller must know that both
// bytes exist.
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened to unsigned before shifting; as a promoted int, a top byte of 0x80 or more
// would be shifted into the sign bit.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
// Writes exactly four characters without a terminator, so `tag` must have at least four.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The format fields that decoding uses. The byte rate and block size stored between sample rate
// and bits are not read, as the frame size is computed from channels and bits.
struct FormatChunk {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bits = 0;
};

// Converts the raw data chunk into float or 16-bit samples according to the format chunk.
bool ConvertSamples(const FormatChunk& fmt, const std::uint8_t* p, std::size_t sampleCount,
                    AudioClipData& out, std::string& error) {
    if (fmt.tag == kFormatFloat) {
        if (fmt.bits != 32) {
            error = "only 32-bit float is supported";
            return false;
        }
        out.format = SampleFormat::Float32;
        out.floatSamples.resize(sampleCount);
        // A plain copy of the bytes, which takes the host's float to be 32-bit IEEE in
        // little-endian order like the file's.
        std::memcpy(out.floatSamples.data(), p, sampleCount * 4);
        return true;
    }
    // Only PCM gets here, because DecodeWavBytes lets no tag through but PCM and float.
    switch (fmt.bits) {
        case 16:
            out.format = SampleFormat::Int16;
            out.intSamples.resize(sampleCount);
            for (std::size_t i = 0; i < sampleCount; ++i) {
                out.intSamples[i] = static_cast<std::int16_t>(ReadU16(p + 2 * i));
            }
            return true;
        case 8:
            out.format = SampleFormat::Float32;
            out.floatSamples.resize(sampleCount);
            // 8-bit WAV samples are unsigned around 128: 0 becomes -1.0, 128 becomes 0.0 and 255
            // becomes about 0.992.
            for (std::size_t i = 0; i < sampleCount; ++i) out.floatSamples[i] = (p[i] - 128) / 128.0f;
            return true;
        case 24:
            out.format = SampleFormat::Float32;
            out.floatSamples.resize(sampleCount);
            for (std::size_t i = 0; i < sampleCount; ++i) {
                const std::uint8_t* s = p + 3 * i;
                // The three bytes go into the top of the word, so the shift back down by 8 copies
                // the sign. Bytes 00 00 80 form 0x80000000, then -8388608, which scales to -1.0.
                std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(s[0]) << 8 |
                                                           static_cast<std::uint32_t>(s[1]) << 16 |
                                                           static_cast<std::uint32_t>(s[2]) << 24) >>
                                 8;
                out.floatSamples[i] = static_cast<float>(v) / 8388608.0f;
            }
            return true;
        case 32:
            out.format = SampleFormat::Float32;
            out.floatSamples.resize(sampleCount);
            for (std::size_t i = 0; i < sampleCount; ++i) {
                // A double holds every 32-bit integer exactly, so rounding happens once, in the
                // cast to float. The largest positive value rounds up to 1.0.
                out.floatSamples[i] = static_cast<float>(
                    static_cast<double>(static_cast<std::int32_t>(ReadU32(p + 4 * i))) / 2147483648.0);
            }
            return true;
        // Whole-byte depths such as 40 or 64 pass the caller's check and are refused here.
        default:
            error = "unsupported PCM bit depth " + std::to_string(fmt.bits);
            return false;
    }
}

}  // namespace

// `out` is meaningful only when this returns true: channels and rate are already written when
// ConvertSamples refuses a bit depth.
bool DecodeWavBytes(std::span<const std::uint8_t> bytes, AudioClipData& out, std::string& error) {
    const std::uint8_t* base = bytes.data();
    const std::size_t size = bytes.size();
    // The size test comes first so that both comparisons stay inside the buffer. The length stored
    // in bytes 4 to 7 is not compared with the real size.
    if (size < 12 || std::memcmp(base, "RIFF", 4) != 0 || std::memcmp(base + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    FormatChunk fmt;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= size) {
        const std::uint8_t* chunk = base + pos;
        const std::size_t chunkSize = ReadU32(chunk + 4);
        const std::size_t bodyStart = pos + 8;
        // Cannot wrap around, since the loop condition guarantees a complete 8-byte chunk header.
        const std::size_t available = size - bodyStart;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > available) {
                error = "truncated format chunk";
                return false;
            }
            const std::uint8_t* f = base + bodyStart;
            fmt.tag = ReadU16(f);
            fmt.channels = ReadU16(f + 2);
            fmt.sampleRate = ReadU32(f + 4);
            fmt.bits = ReadU16(f + 14);
            if (fmt.tag == kFormatExtensible) {
                // The extended layout has 40 bytes; this also covers the read at offset 24.
                if (chunkSize < 40) {
                    error = "truncated extensible format chunk";
                    return false;
                }
                fmt.tag = ReadU16(f + 24);  // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "data chunk before format chunk";
                return false;
            }
            if (fmt.tag != kFormatPcm && fmt.tag != kFormatFloat) {
                error = "unsupported sample encoding " + std::to_string(fmt.tag);
                return false;
            }
            if (fmt.channels < 1 || fmt.channels > 2) {
                error = "unsupported channel count " + std::to_string(fmt.channels);
                return false;
            }
            if (fmt.sampleRate < 1000 || fmt.sampleRate > 384000) {
                error = "implausible sample rate " + std::to_string(fmt.sampleRate);
                return false;
            }
            // With the channel check above, this keeps frameBytes above zero for the division
            // below.
            if (fmt.bits == 0 || fmt.bits % 8 != 0) {
                error = "unsupported bit depth " + std::to_string(fmt.bits);
                return false;
            }
            // A data chunk cut short by a truncated file keeps the whole frames that are present.
            const std::size_t frameBytes = static_cast<std::size_t>(fmt.channels) * (fmt.bits / 8);
            // For example, 1000 bytes declared but 603 present in 16-bit stereo: 603 / 4 gives 150
            // frames, and the last 3 bytes are dropped.
            const std::size_t dataBytes = chunkSize < available ? chunkSize : available;
            const std::size_t frames = dataBytes / frameBytes;
            if (frames == 0) {
                error = "no sample frames";
                return false;
            }
            out.channels = fmt.channels;
            out.sampleRate = static_cast<int>(fmt.sampleRate);
            return ConvertSamples(fmt, base + bodyStart, frames * fmt.channels, out, error);
        }
        // Chunks start on even offsets, so an odd body is followed by a pad byte: size 5 advances
        // by 6. Unknown chunks are skipped this way too.
        pos = bodyStart + chunkSize + (chunkSize & 1);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

// An empty clip yields just the header, which DecodeWavBytes refuses for having no frames.
std::vector<std::uint8_t> EncodeWavBytes(const AudioClipData& data) {
    const bool isFloat = data.format == SampleFormat::Float32;
    const std::size_t sampleCount = isFloat ? data.floatSamples.size() : data.intSamples.size();
    const std::uint16_t bytesPerSample = isFloat ? 4 : 2;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sampleCount * bytesPerSample);
    const auto channels = static_cast<std::uint16_t>(data.channels);
    const auto rate = static_cast<std::uint32_t>(data.sampleRate);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header,
    // then the samples. 100 frames of 16-bit stereo give 400 data bytes and 436 here.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, isFloat ? kFormatFloat : kFormatPcm);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second, then bytes per frame: 44100 Hz 16-bit stereo gives 176400 and 4.
    PutU32(out, rate * channels * bytesPerSample);
    PutU16(out, static_cast<std::uint16_t>(channels * bytesPerSample));
    PutU16(out, static_cast<std::uint16_t>(bytesPerSample * 8));
    PutTag(out, "data");
    PutU32(out, dataBytes);
    const std::size_t start = out.size();
    out.resize(start + dataBytes);
    if (isFloat) {
        std::memcpy(out.data() + start, data.floatSamples.data(), dataBytes);
    } else {
        // Stored low byte first, the order ReadU16 expects. Samples take 2 or 4 bytes, so no pad
        // byte is needed.
        for (std::size_t i = 0; i < sampleCount; ++i) {
            const auto v = static_cast<std::uint16_t>(data.intSamples[i]);
            out[start + 2 * i] = static_cast<std::uint8_t>(v & 0xFF);
            out[start + 2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
        }
    }
    return out;
}

}  // namespace eng
