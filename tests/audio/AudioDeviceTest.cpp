/*
 * Exercises eng::AudioDevice: voices, their clips and settings, the pool of one-shots, and the
 * sound the mixer produces. The parameterised tests run once with the offline mixer requested and
 * once with the silent output, and move time forward by calling Update. The offline mix tests pull
 * samples with Render instead and judge them by their peaks. The usual order is to create a voice,
 * set its clip and then play it, while one-shots need just a voice and a clip.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioTestClips.h"

namespace {

using audiotest::Tone;
using eng::AudioBackend;
using eng::AudioDevice;
using eng::AudioDeviceOptions;
using eng::AudioOutputRequest;
using eng::AudioVoice;

// Runs every bookkeeping test on the offline mixer and on the silent fallback: both must behave alike.
class AudioDeviceTest : public ::testing::TestWithParam<AudioOutputRequest> {
  protected:
    // The log callback writes into the fixture, so a device made with these options must not
    // outlive the test; here they are locals of the test bodies.
    AudioDeviceOptions Options(int maxOneShots = 24) {
        AudioDeviceOptions options;
        options.output = GetParam();
        options.maxOneShots = maxOneShots;
        options.log = [this](const std::string& line) { log.push_back(line); };
        return options;
    }
    // Advances the device in frame-sized steps, as the frame loop would.
    static void Simulate(AudioDevice& device, float seconds) {
        // The steps do not add up to exactly the requested time and may overshoot by up to about
        // one frame, so the tests keep their checks well away from a clip's exact end.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) device.Update(1.0f / 60.0f);
    }
    std::vector<std::string> log;
};

TEST(AudioDeviceOpen, AutomaticOpensSomethingAndLogsOneLine) {
    std::vector<std::string> log;
    AudioDeviceOptions options;
    options.log = [&](const std::string& line) { log.push_back(line); };
    AudioDevice device(options);
    ASSERT_EQ(log.size(), 1u);
    // Which output opens depends on the machine, so the test checks that the two queries agree and
    // not which backend was chosen.
    EXPECT_EQ(device.IsSilent(), device.Backend() == AudioBackend::Silent);
    const AudioVoice voice = device.CreateVoice();
    ASSERT_FALSE(voice.IsNone());
    // Nothing is expected of these calls beyond running through on whatever output was opened.
    device.SetClip(voice, Tone(0.05f));
    device.Play(voice);
    device.PlayOneShot(voice, Tone(0.05f));
    device.Update(0.1f);
}

TEST_P(AudioDeviceTest, OpensTheRequestedKindOfOutput) {
    AudioDevice device(Options());
    ASSERT_EQ(log.size(), 1u);
    if (GetParam() == AudioOutputRequest::Silent) {
        EXPECT_TRUE(device.IsSilent());
        // Without a mixer there is no sample rate, and the device reports 0.
        EXPECT_EQ(device.SampleRate(), 0);
    } else {
        // Any OpenAL Soft build offers the loopback mixer; silence is the fallback when it does not.
        EXPECT_TRUE(device.Backend() == AudioBackend::Offline || device.IsSilent()) << log[0];
    }
}

TEST_P(AudioDeviceTest, StaleHandlesReadAsNoneAndDoNotReachANewSource) {
    AudioDevice device(Options());
    const AudioVoice first = device.CreateVoice();
    device.SetVolume(first, 0.3f);
    device.DestroyVoice(first);
    EXPECT_FALSE(device.IsValid(first));
    // A handle is an index plus a generation. The index is equal here, so the generation alone
    // tells the new voice from the old one.
    const AudioVoice second = device.CreateVoice();  // reuses the slot with a new generation
    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second, first);
    // Writes through the old handle must be dropped. If the index alone were checked, they would
    // change the second voice, whose volume must stay 1 and whose clip must stay empty.
    device.SetVolume(first, 0.1f);
    device.SetClip(first, Tone(1.0f));
    device.Play(first);
    EXPECT_FLOAT_EQ(device.Volume(second), 1.0f);
    EXPECT_TRUE(device.Clip(second).IsEmpty());
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_FALSE(device.IsValid(AudioVoice{}));
}

TEST_P(AudioDeviceTest, SettingsReadBackClamped) {
    AudioDevice device(Options());
    const AudioVoice voice = device.CreateVoice();
    EXPECT_FLOAT_EQ(device.Volume(voice), 1.0f);
    EXPECT_FLOAT_EQ(device.Pitch(voice), 1.0f);
    EXPECT_FALSE(device.Loop(voice));
    EXPECT_FALSE(device.IsSpatial(voice));
    struct Case {
        float in, volume, pitch;
    };
    // Volume is held to 0..1 and pitch to 0..8, so 3 gives 1 and 3, and 100 gives 1 and 8. NaN has
    // to become 0: it compares false against both limits, so a plain clamp would let it through.
    for (const Case c : {Case{0.25f, 0.25f, 0.25f}, Case{-1.0f, 0.0f, 0.0f}, Case{3.0f, 1.0f, 3.0f},
                         Case{100.0f, 1.0f, 8.0f}, Case{NAN, 0.0f, 0.0f}}) {
        device.SetVolume(voice, c.in);
        device.SetPitch(voice, c.in);
        EXPECT_FLOAT_EQ(device.Volume(voice), c.volume) << c.in;
        EXPECT_FLOAT_EQ(device.Pitch(voice), c.pitch) << c.in;
    }
    device.SetLoop(voice, true);
    device.SetSpatial(voice, true);
    device.SetPosition(voice, {1, 2, 3});
    EXPECT_TRUE(device.Loop(voice));
    EXPECT_TRUE(device.IsSpatial(voice));
    EXPECT_EQ(device.Position(voice), (eng::Vector3{1, 2, 3}));
    device.SetMasterVolume(2.0f);
    EXPECT_FLOAT_EQ(device.MasterVolume(), 1.0f);
}

TEST_P(AudioDeviceTest, ClipPlaysToItsEndUnlessLooping) {
    AudioDevice device(Options());
    const AudioVoice voice = device.CreateVoice();
    device.SetClip(voice, Tone(0.3f));
    device.Play(voice);
    EXPECT_TRUE(device.IsPlaying(voice));
    // Half of the 0.3 s clip; the next 0.3 s take it past its end.
    Simulate(device, 0.15f);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_GT(device.Time(voice), 0.05f);
    Simulate(device, 0.3f);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_FALSE(device.Clip(voice).IsEmpty()) << "the clip stays set for the next Play";

    device.SetLoop(voice, true);
    device.Play(voice);
    // More than three times the clip's length, so the voice must have started over to be still
    // playing.
    Simulate(device, 1.0f);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_P(AudioDeviceTest, PitchScalesPlaybackAndZeroHoldsItStill) {
    AudioDevice device(Options());
    const AudioVoice voice = device.CreateVoice();
    device.SetClip(voice, Tone(0.4f));
    device.SetPitch(voice, 2.0f);
    device.Play(voice);
    Simulate(device, 0.25f);
    EXPECT_FALSE(device.IsPlaying(voice)) << "0.4 s at double speed ends after 0.2 s";

    device.SetPitch(voice, 1.0f);
    device.Play(voice);
    // Pitch 0 stops the clip's clock without stopping the voice. If the two simulated seconds
    // counted, the 0.4 s clip would be long over.
    device.SetPitch(voice, 0.0f);
    Simulate(device, 2.0f);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.SetPitch(voice, 1.0f);
    Simulate(device, 0.5f);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_P(AudioDeviceTest, PauseKeepsThePositionAndResumeContinues) {
    AudioDevice device(Options());
    const AudioVoice voice = device.CreateVoice();
    device.SetClip(voice, Tone(0.4f));
    device.Play(voice);
    Simulate(device, 0.2f);
    device.Pause(voice);
    EXPECT_TRUE(device.IsPaused(voice));
    Simulate(device, 1.0f);
    // A paused voice still counts as playing, so callers must ask IsPaused to tell the two states
    // apart.
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Resume(voice);
    EXPECT_FALSE(device.IsPaused(voice));
    // About 0.2 s of the 0.4 s clip are left, so 0.3 s finish it. Had Resume started from the
    // beginning, the clip would still be playing at the check below.
    Simulate(device, 0.3f);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_P(AudioDeviceTest, OneShotsOverlapOnASourceAndEndByThemselves) {
    AudioDevice device(Options());
    const AudioVoice voice = device.CreateVoice();
    const eng::AudioClip pop = Tone(0.2f);
    for (int i = 0; i < 3; ++i) device.PlayOneShot(voice, pop);
    // Starting a one-shot does not replace the earlier ones on the same voice.
    EXPECT_EQ(device.OneShotCount(voice), 3);
    EXPECT_FALSE(device.IsPlaying(voice)) << "one-shots are not the source's clip";
    EXPECT_TRUE(device.IsBusy(voice));
    Simulate(device, 0.35f);
    EXPECT_EQ(device.OneShotCount(voice), 0);
    EXPECT_FALSE(device.IsBusy(voice));
    device.PlayOneShot(voice, pop);
    // Without a voice argument the count covers the whole device.
    EXPECT_EQ(device.OneShotCount(), 1) << "a finished pool entry is reused";
}

TEST_P(AudioDeviceTest, FullPoolCutsTheOldestOneShot) {
    AudioDevice device(Options(/*maxOneShots=*/4));
    const AudioVoice first = device.CreateVoice();
    const AudioVoice other = device.CreateVoice();
    const eng::AudioClip boom = Tone(5.0f);
    device.PlayOneShot(first, boom);
    for (int i = 0; i < 3; ++i) device.PlayOneShot(other, boom);
    // The pool of 4 is full with one one-shot on the first voice and three on the other, so this
    // fifth one pushes out the first voice's, which started earliest.
    device.PlayOneShot(other, Tone(0.1f));
    EXPECT_EQ(device.OneShotCount(), 4);
    EXPECT_EQ(device.OneShotCount(first), 0) << "the oldest one-shot gave way";
    for (int i = 0; i < 20; ++i) device.PlayOneShot(other, boom);
    EXPECT_EQ(device.OneShotCount(), 4);
}

TEST_P(AudioDeviceTest, OneShotsFollowTheSourcePitchAndStop) {
    AudioDevice device(Options());
    const AudioVoice voice = device.CreateVoice();
    device.PlayOneShot(voice, Tone(0.3f));
    // One-shots follow the voice's pitch while they sound, not just the value at their start.
    device.SetPitch(voice, 0.0f);  // time scale 0: the blast sound holds still
    Simulate(device, 2.0f);
    EXPECT_EQ(device.OneShotCount(voice), 1);
    device.SetPitch(voice, 1.0f);
    Simulate(device, 0.4f);
    EXPECT_EQ(device.OneShotCount(voice), 0);

    device.PlayOneShot(voice, Tone(1.0f));
    // Stop ends the voice's one-shots as well as its clip.
    device.Stop(voice);
    EXPECT_EQ(device.OneShotCount(voice), 0);
}

TEST_P(AudioDeviceTest, OneShotsOutliveTheirDestroyedSource) {
    AudioDevice device(Options());
    const AudioVoice voice = device.CreateVoice();
    device.PlayOneShot(voice, Tone(0.3f));
    // Pausing before the destruction checks that a one-shot is not left held for good by a voice
    // that no longer exists: it must still end within 0.4 s.
    device.Pause(voice);
    device.DestroyVoice(voice);
    EXPECT_EQ(device.OneShotCount(), 1);
    Simulate(device, 0.4f);
    EXPECT_EQ(device.OneShotCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioDeviceTest,
                         ::testing::Values(AudioOutputRequest::Offline, AudioOutputRequest::Silent),
                         [](const auto& info) {
                             // The returned text becomes part of the test name, where gtest allows
                             // letters and digits and wants each name to be different.
                             return info.param == AudioOutputRequest::Offline ? "Offline" : "Silent";
                         });

// What the offline mixer actually produces.
class OfflineMixTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AudioDeviceOptions options;
        options.output = AudioOutputRequest::Offline;
        options.log = [](const std::string&) {};
        device = std::make_unique<AudioDevice>(options);
        // A skip in SetUp keeps the test body from running, so the bodies can rely on an offline
        // device and a valid voice.
        if (device->Backend() != AudioBackend::Offline)
            GTEST_SKIP() << "no offline mixer in this OpenAL build";
        voice = device->CreateVoice();
    }
    // Peak of each output channel over the next `seconds`.
    std::pair<float, float> RenderPeaks(float seconds) {
        // Samples are interleaved left and right, two floats per frame. At 48000 Hz, 0.1 s would
        // be 4800 frames and 9600 floats.
        std::vector<float> out(2 *
                               static_cast<std::size_t>(seconds * static_cast<float>(device->SampleRate())));
        // Rendering also moves playback forward, so successive calls measure successive stretches
        // of sound.
        EXPECT_TRUE(device->Render(out));
        float left = 0, right = 0;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            left = std::max(left, std::abs(out[i]));
            right = std::max(right, std::abs(out[i + 1]));
        }
        return {left, right};
    }
    std::unique_ptr<AudioDevice> device;
    AudioVoice voice;
};

TEST_F(OfflineMixTest, VolumesScaleTheMixAndTwoDimensionalSoundsAreCentred) {
    device->SetClip(voice, Tone(2.0f, 440.0f, 0.5f));
    device->SetLoop(voice, true);
    device->Play(voice);
    const auto [left, right] = RenderPeaks(0.1f);
    EXPECT_GT(left, 0.2f);
    EXPECT_NEAR(left, right, 0.01f) << "spatial is off by default";

    device->SetVolume(voice, 0.5f);
    RenderPeaks(0.05f);  // let the mixer's gain ramp settle
    // Measured against the earlier peak and not a fixed number, so the test does not depend on the
    // mixer's own output gain.
    EXPECT_NEAR(RenderPeaks(0.1f).first, left * 0.5f, 0.05f);

    device->SetMasterVolume(0.0f);
    RenderPeaks(0.05f);
    EXPECT_LT(RenderPeaks(0.1f).first, 1e-4f);
}

TEST_F(OfflineMixTest, OneShotsAddUpAndFallSilentAtTheirEnd) {
    const eng::AudioClip pop = Tone(0.1f, 440.0f, 0.2f);
    device->PlayOneShot(voice, pop);
    const float single = RenderPeaks(0.05f).first;
    EXPECT_GT(single, 0.05f);
    // With the 0.05 s before it, this passes the end of the 0.1 s clip, so the next stretch must
    // be silent.
    RenderPeaks(0.1f);
    EXPECT_LT(RenderPeaks(0.1f).first, 1e-4f);

    device->PlayOneShot(voice, pop);
    // No Render lies between the two starts, so both begin on the same sample and their peaks
    // coincide. Two tones of amplitude 0.2 reach at most 0.4, well below full scale.
    device->PlayOneShot(voice, pop);
    EXPECT_NEAR(RenderPeaks(0.05f).first, 2.0f * single, 0.1f * single) << "two in-phase one-shots sum";
}

TEST_F(OfflineMixTest, UploadsEachClipOnceAndFreesDroppedClips) {
    {
        // The inner scope ends the test's own hold on the clip; after it, just the two playing
        // one-shots can still need the uploaded data.
        const eng::AudioClip clip = Tone(0.05f);
        device->PlayOneShot(voice, clip);
        device->PlayOneShot(voice, clip);
        EXPECT_EQ(device->CachedClipCount(), 1u);
    }
    // Long enough for the 0.05 s one-shots to end, and the update after which the unused upload
    // must be gone.
    device->Update(0.2f);
    EXPECT_EQ(device->CachedClipCount(), 0u);
}

}  // namespace
