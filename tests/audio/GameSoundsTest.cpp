/*
 * Asks the sound library for its clips by name and checks the generated audio by measurement
 * instead of by comparison with stored files. Measure turns a window of a clip into peak, loudness
 * and zero-crossing rate, and the tests put limits on those numbers or compare two windows or two
 * clips. The tests build their own GameSounds, so no cached clip passes from one test to another.
 * The last test relies on this: it compares the clips of two libraries to tell sharing within one
 * library from repeatable synthesis across two.
 */
#include "content/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using content::GameSounds;
namespace sounds = content::sounds;

struct Stats {
    float peak = 0;
    // Matches what Measure reports for digital silence, since 10 * log10(1e-20) is -200.
    double rmsDb = -200;
    double crossingsPerSecond = 0;  // a rough measure of brightness (or pitch for a tone)
};

// Level and brightness of channel 0 over [from, to) seconds.
Stats Measure(const eng::AudioClip& clip, double from = 0, double to = 1e9) {
    const auto channels = static_cast<std::size_t>(clip.Channels());
    const auto first = static_cast<std::size_t>(from * clip.SampleRate());
    // The default end of 1e9 seconds is clamped here, so leaving out the window measures the clip
    // to its end. The window must hold at least one frame, because both results below divide by
    // last - first.
    const auto last = std::min(clip.FrameCount(), static_cast<std::size_t>(to * clip.SampleRate()));
    Stats s;
    double energy = 0;
    std::size_t crossings = 0;
    for (std::size_t f = first; f < last; ++f) {
        for (std::size_t c = 0; c < channels; ++c)
            s.peak = std::max(s.peak, std::abs(clip.SampleAt(f * channels + c)));
        const float v = clip.SampleAt(f * channels);
        energy += v * v;
        // The f > first test comes first so that the frame before the window is never read and f -
        // 1 cannot wrap at frame 0. Zero counts as positive, so a run of zeros adds no crossings.
        if (f > first && (v < 0) != (clip.SampleAt((f - 1) * channels) < 0)) ++crossings;
    }
    // The tiny constant keeps the logarithm finite when the window holds nothing but zeros.
    s.rmsDb = 10 * std::log10(energy / static_cast<double>(last - first) + 1e-20);
    // A pure tone crosses zero twice per cycle, so 440 Hz reads as about 880.
    s.crossingsPerSecond =
        static_cast<double>(crossings) * clip.SampleRate() / static_cast<double>(last - first);
    return s;
}

TEST(GameSounds, EverySoundIsAudibleUnclippedAndStartsAndEndsInSilence) {
    struct Case {
        std::string_view name;
        float minSeconds, maxSeconds;
        int channels;
        float peakDb;
    };
    const Case cases[] = {
        {sounds::kSandboxMusic, 20, 40, 2, -1}, {sounds::kShowMusic, 60, 75, 2, -1},
        {sounds::kCreate, 0.1f, 0.5f, 1, -1},   {sounds::kMissile, 0.8f, 3, 1, -1},
        {sounds::kExplosionNear1, 2, 5, 1, -1}, {sounds::kExplosionNear2, 2, 5, 1, -1},
        {sounds::kExplosionFar1, 2, 6, 1, -5},  {sounds::kExplosionFar2, 2, 6, 1, -5},
        {sounds::kClick, 0.02f, 0.2f, 1, -1},   {sounds::kFuse, 1, 4, 1, -1},
        {sounds::kTurretShot, 0.1f, 1, 1, -1},  {sounds::kBombWhistle, 1, 4, 1, -1},
    };
    // A sound added to kAll without a row in the table stops the test here.
    ASSERT_EQ(std::size(cases), sounds::kAll.size());
    GameSounds library;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const eng::AudioClip clip = library.Get(c.name);
        ASSERT_FALSE(clip.IsEmpty());
        EXPECT_EQ(clip.Name(), c.name);
        EXPECT_EQ(clip.Channels(), c.channels);
        EXPECT_GE(clip.Length(), c.minSeconds);
        EXPECT_LE(clip.Length(), c.maxSeconds);
        const Stats s = Measure(clip);
        // A target of -1 dB is a peak near 0.89 and -5 dB is near 0.56, so the far blasts must be
        // made quieter on purpose.
        EXPECT_NEAR(20 * std::log10(s.peak), c.peakDb, 0.1) << "normalised peak, below full scale";
        EXPECT_GT(s.rmsDb, -30.0) << "clearly audible";
        // Samples are interleaved, so the loop below covers one whole frame at either end. For
        // stereo it reads samples 0 and 1, then the last two.
        const std::size_t samples = clip.FrameCount() * static_cast<std::size_t>(c.channels);
        for (std::size_t i = 0; i < static_cast<std::size_t>(c.channels); ++i) {
            EXPECT_LT(std::abs(clip.SampleAt(i)), 1e-3f) << "no click at the start";
            EXPECT_LT(std::abs(clip.SampleAt(samples - 1 - i)), 1e-3f) << "no click at the end";
        }
    }
}

TEST(GameSounds, MusicHasNoSilentStretch) {
    GameSounds library;
    const eng::AudioClip music = library.Get(sounds::kSandboxMusic);
    for (double t = 0.5; t + 1 < music.Length(); t += 1.0) {
        EXPECT_GT(Measure(music, t, t + 1).rmsDb, -25.0) << "second " << t;
    }
}

TEST(GameSounds, FarBlastsAreDarkerAndQuieterThanNearOnes) {
    GameSounds library;
    for (std::size_t i = 0; i < sounds::kExplosionNear.size(); ++i) {
        const Stats nearBlast = Measure(library.Get(sounds::kExplosionNear[i]));
        const Stats farBlast = Measure(library.Get(sounds::kExplosionFar[i]));
        EXPECT_LT(farBlast.crossingsPerSecond, 0.8 * nearBlast.crossingsPerSecond);
        EXPECT_LT(farBlast.peak, nearBlast.peak);
    }
    // Clip equality separates clips built apart even when their samples agree, as the last test
    // shows. This checks that the two names do not share one clip.
    EXPECT_FALSE(library.Get(sounds::kExplosionNear1) == library.Get(sounds::kExplosionNear2));
}

TEST(GameSounds, BombWhistleFallsInPitch) {
    GameSounds library;
    const eng::AudioClip whistle = library.Get(sounds::kBombWhistle);
    const double early = Measure(whistle, 0.2, 0.6).crossingsPerSecond;
    // Stops 0.1 s before the end to keep clear of the final drop to silence. Both windows last 0.4
    // s.
    const double late = Measure(whistle, whistle.Length() - 0.5, whistle.Length() - 0.1).crossingsPerSecond;
    // The two crossings per cycle cancel in the ratio, so the pitch itself must fall by a factor
    // of more than 1.8.
    EXPECT_GT(early, 1.8 * late);
}

TEST(GameSounds, BuiltOnceThenSharedAndTheSameEveryTime) {
    GameSounds library;
    const eng::AudioClip first = library.Get(sounds::kClick);
    EXPECT_TRUE(first == library.Get(sounds::kClick)) << "cached, not rebuilt";
    GameSounds other;
    const eng::AudioClip rebuilt = other.Get(sounds::kClick);
    EXPECT_FALSE(first == rebuilt);
    EXPECT_TRUE(std::equal(first.FloatSamples().begin(), first.FloatSamples().end(),
                           rebuilt.FloatSamples().begin(), rebuilt.FloatSamples().end()))
        << "synthesis is deterministic";
    EXPECT_TRUE(library.Get("no such sound").IsEmpty());
    EXPECT_FALSE(GameSounds::Has("no such sound"));
}

}  // namespace
