/*
 * Checks how eng::AudioClip is built from samples, saved, loaded and decoded, and that bad input
 * ends in an empty clip. WAV input is put together byte by byte with the Put helpers and MakeWav,
 * so a test can spoil one header field and leave the rest valid. Tests that need real files write
 * them through the fixture into its scratch folder, while the others decode from memory. The Ogg
 * test measures a stored tone instead of comparing samples, because Vorbis is lossy.
 */
#include "engine_api/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/AudioTestClips.h"
#include "support/Fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::AudioClip;
using eng::SampleFormat;
using Bytes = std::vector<std::uint8_t>;

// A per-test scratch folder, removed afterwards.
class AudioClipFiles : public ::testing::Test {
  protected:
    void SetUp() override { dir = testsupport::TempDir("audio_clip"); }
    void TearDown() override { fs::remove_all(dir); }
    // Returns the full path of the written file. The stream is a temporary, so it is flushed and
    // closed at the end of its statement, before a caller opens the path. Writing the same name
    // again replaces the old content, which the malformed-input loops rely on.
    std::string Write(const std::string& name, const Bytes& bytes) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    fs::path dir;
};

// WAV numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12.
void PutU16(Bytes& b, std::uint16_t v) {
    b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
}
// Low byte first as well: 22050 is 0x5622 and becomes 22 56 00 00.
void PutU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
// Copies exactly four characters without the terminator, so a shorter tag has to be padded, as in
// "fmt ".
void PutTag(Bytes& b, const char* t) {
    b.insert(b.end(), t, t + 4);
}

// A hand-built WAV: PCM (tag 1) or float (tag 3); `dataBytes` overrides the declared data size.
Bytes MakeWav(std::uint16_t tag, std::uint16_t channels, std::uint16_t bits, const Bytes& payload,
              std::uint32_t rate = 22050, std::int64_t dataBytes = -1) {
    Bytes b;
    PutTag(b, "RIFF");
    PutU32(b, static_cast<std::uint32_t>(36 + payload.size()));
    PutTag(b, "WAVE");
    PutTag(b, "LIST");  // an unknown chunk of odd size (with its pad byte) before the format
    // Three is the declared size, yet four bytes follow. A reader that does not round up to an
    // even size would look for the format chunk one byte too early.
    PutU32(b, 3);
    b.insert(b.end(), {1, 2, 3, 0});
    PutTag(b, "fmt ");
    // Size of the format body: 2 + 2 + 4 + 4 + 2 + 2 bytes for the six fields that follow.
    PutU32(b, 16);
    PutU16(b, tag);
    PutU16(b, channels);
    PutU32(b, rate);
    // Bytes per second, then bytes per frame. For 16-bit stereo at 22050 Hz these are 88200 and 4.
    PutU32(b, rate * channels * bits / 8);
    PutU16(b, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(b, bits);
    PutTag(b, "data");
    // A negative dataBytes means the true payload size is declared; another value lets a test
    // promise more data than there is.
    PutU32(b, dataBytes < 0 ? static_cast<std::uint32_t>(payload.size())
                            : static_cast<std::uint32_t>(dataBytes));
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

TEST_F(AudioClipFiles, WavRoundTripKeepsEverySample) {
    std::vector<std::int16_t> stereo;
    // The left values run from -16000 to 14969 and so fit 16 bits. The right channel holds
    // different values, so swapped channels would be noticed.
    for (int i = 0; i < 1000; ++i)
        stereo.insert(stereo.end(), {std::int16_t(i * 31 - 16000), std::int16_t(-i)});
    const AudioClip ints = AudioClip::FromSamples(stereo, 2, 22050, "ints");
    const AudioClip floats = audiotest::Tone(0.05f, 300.0f, 0.9f, 48000);

    for (const AudioClip& original : {ints, floats}) {
        const std::string path = (dir / (original.Name() + ".wav")).string();
        ASSERT_TRUE(original.SaveWav(path));
        const AudioClip loaded = AudioClip::Load(path);
        ASSERT_FALSE(loaded.IsEmpty());
        EXPECT_EQ(loaded.Channels(), original.Channels());
        EXPECT_EQ(loaded.SampleRate(), original.SampleRate());
        EXPECT_EQ(loaded.Format(), original.Format());
        // This has to be an ASSERT: std::equal below takes its length from the loaded clip alone
        // and would read past a shorter original.
        ASSERT_EQ(loaded.FrameCount(), original.FrameCount());
        EXPECT_TRUE(std::equal(loaded.FloatSamples().begin(), loaded.FloatSamples().end(),
                               original.FloatSamples().begin()));
        EXPECT_TRUE(std::equal(loaded.Int16Samples().begin(), loaded.Int16Samples().end(),
                               original.Int16Samples().begin()));
        // Load names the clip after the file, extension included, so "ints" comes back as
        // "ints.wav".
        EXPECT_EQ(loaded.Name(), original.Name() + ".wav");
    }
}

TEST(AudioClipDecode, ReadsEveryPcmDepth) {
    struct Case {
        std::uint16_t tag, bits;
        Bytes payload;  // two samples: about +0.5 and -1
        SampleFormat format;
    };
    // The payloads are little-endian. 8-bit samples are unsigned around 128, so 192 gives (192 -
    // 128) / 128 = 0.5 and 0 gives -1. The wider integers are signed: 0x4000 / 32768 = 0.5 and
    // 0x8000 gives -1. The float row holds 0x3F000000 and 0xBF800000, which are 0.5 and -1. The
    // 16-bit row is the one that stays Int16; the others become Float32.
    const Case cases[] = {
        {1, 8, {192, 0}, SampleFormat::Float32},
        {1, 16, {0x00, 0x40, 0x00, 0x80}, SampleFormat::Int16},
        {1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0x80}, SampleFormat::Float32},
        {1, 32, {0, 0, 0, 0x40, 0, 0, 0, 0x80}, SampleFormat::Float32},
        {3, 32, {0, 0, 0, 0x3F, 0, 0, 0x80, 0xBF}, SampleFormat::Float32},
    };
    for (const Case& c : cases) {
        const AudioClip clip = AudioClip::DecodeWav(MakeWav(c.tag, 1, c.bits, c.payload), "case");
        ASSERT_EQ(clip.FrameCount(), 2u) << c.bits;
        EXPECT_EQ(clip.Format(), c.format) << c.bits;
        EXPECT_NEAR(clip.SampleAt(0), 0.5f, 1e-6f) << c.bits;
        EXPECT_NEAR(clip.SampleAt(1), -1.0f, 1e-6f) << c.bits;
        EXPECT_NEAR(clip.Length(), 2.0f / 22050.0f, 1e-9f);
    }
}

TEST_F(AudioClipFiles, MalformedInputGivesAnEmptyClip) {
    const Bytes good = MakeWav(1, 1, 16, {1, 0, 2, 0});
    // Twelve bytes are the 8-byte data chunk header plus the 4 payload bytes, so what remains ends
    // with the format chunk.
    Bytes noData(good.begin(), good.end() - 12);  // cut inside the data chunk header
    // The format chunk starts at byte 24 (12 for RIFF, 12 for LIST), so 30 bytes keep its tag and
    // just half of its size field.
    Bytes truncatedFormat(good.begin(), good.begin() + 30);
    Bytes garbage(500);
    // A fixed formula instead of random numbers, so a failure repeats on the next run.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = std::uint8_t(i * 73 + 11);
    // Begins with the Ogg page signature, so a decoder gets past a check of the first four bytes
    // and has to fail on what follows.
    Bytes fakeOgg = garbage;
    fakeOgg[0] = 'O', fakeOgg[1] = 'g', fakeOgg[2] = 'g', fakeOgg[3] = 'S';

    // The MakeWav rows carry one fault apiece. The 24 bytes for six channels, for instance, are
    // two whole frames, so the channel count alone is the reason to refuse. In "no whole frame",
    // two bytes cannot fill a 4-byte stereo frame.
    const std::pair<const char*, Bytes> wavCases[] = {
        {"empty", {}},
        {"riff only", {'R', 'I', 'F', 'F'}},
        {"no data chunk", noData},
        {"truncated format", truncatedFormat},
        {"six channels", MakeWav(1, 6, 16, Bytes(24))},
        {"12-bit", MakeWav(1, 1, 12, Bytes(4))},
        {"a-law", MakeWav(6, 1, 8, Bytes(4))},
        {"zero rate", MakeWav(1, 1, 16, Bytes(4), 0)},
        {"no whole frame", MakeWav(1, 2, 16, {1, 2})},
        {"garbage", garbage},
    };
    for (const auto& [name, bytes] : wavCases) {
        EXPECT_TRUE(AudioClip::DecodeWav(bytes, name).IsEmpty()) << name;
        EXPECT_TRUE(AudioClip::LoadWav(Write("bad.wav", bytes)).IsEmpty()) << name;
    }
    // The valid WAV is in this list too: the Ogg functions must refuse it and not fall back to the
    // WAV decoder.
    for (const Bytes& bytes : {Bytes{}, garbage, fakeOgg, good}) {
        EXPECT_TRUE(AudioClip::DecodeOgg(bytes).IsEmpty());
        EXPECT_TRUE(AudioClip::LoadOgg(Write("bad.ogg", bytes)).IsEmpty());
    }
    EXPECT_TRUE(AudioClip::Load((dir / "missing.wav").string()).IsEmpty());
    // The content is a valid WAV, so it is the file extension that makes Load refuse it.
    EXPECT_TRUE(AudioClip::Load(Write("sound.mp3", good)).IsEmpty());
    EXPECT_FALSE(AudioClip().SaveWav((dir / "empty.wav").string()));
}

// tone_440hz_mono.ogg: 0.25 s of a 440 Hz sine at amplitude 0.5, 22050 Hz mono, encoded by this project.
TEST(AudioClipDecode, DecodesOggVorbis) {
    const AudioClip clip = AudioClip::Load(SANDBOX_SOURCE_DIR "/tests/audio/data/tone_440hz_mono.ogg");
    ASSERT_FALSE(clip.IsEmpty());
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.SampleRate(), 22050);
    EXPECT_NEAR(clip.Length(), 0.25f, 0.01f);
    float peak = 0;
    int crossings = 0;
    // Starts at 1 because sign changes are found by comparing a sample with the one before it.
    for (std::size_t i = 1; i < clip.FrameCount(); ++i) {
        peak = std::max(peak, std::abs(clip.SampleAt(i)));
        if ((clip.SampleAt(i) < 0) != (clip.SampleAt(i - 1) < 0)) ++crossings;
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);
    // A sine crosses zero twice per cycle, hence the division by 2: about 220 crossings in 0.25 s
    // give 440 Hz.
    EXPECT_NEAR(crossings / clip.Length() / 2.0f, 440.0f, 20.0f);
}

TEST(AudioClipDecode, DataChunkCutShortKeepsTheWholeFrames) {
    // The header declares 400 data bytes but six follow. A 16-bit stereo frame takes 4 bytes, so
    // the frame (1, 2) is kept and the lone sample 3 is dropped.
    const AudioClip clip = AudioClip::DecodeWav(MakeWav(1, 2, 16, {1, 0, 2, 0, 3, 0}, 22050, 400));
    ASSERT_EQ(clip.FrameCount(), 1u);
    EXPECT_EQ(clip.Int16Samples()[1], 2);
}

// Refused in turn are no samples, three samples that do not divide into two channels, three
// channels, and a rate of 100 Hz.
TEST(AudioClipDecode, FromSamplesRejectsBadLayouts) {
    EXPECT_TRUE(AudioClip::FromSamples(std::vector<float>{}, 1, 44100).IsEmpty());
    EXPECT_TRUE(AudioClip::FromSamples(std::vector<float>(3), 2, 44100).IsEmpty());
    EXPECT_TRUE(AudioClip::FromSamples(std::vector<float>(4), 3, 44100).IsEmpty());
    EXPECT_TRUE(AudioClip::FromSamples(std::vector<std::int16_t>(4), 1, 100).IsEmpty());
    const AudioClip clip = AudioClip::FromSamples(std::vector<std::int16_t>(4410), 1, 44100);
    EXPECT_FLOAT_EQ(clip.Length(), 0.1f);
    EXPECT_EQ(clip, AudioClip(clip));
    // Equality is about identity, not content: a copy equals its source, but a second clip built
    // from the same samples does not.
    EXPECT_FALSE(clip == AudioClip::FromSamples(std::vector<std::int16_t>(4410), 1, 44100));
}

}  // namespace
