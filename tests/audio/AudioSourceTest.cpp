// The audio-source component and the audio system on a headless engine (silent output: playback is
// simulated by the device's clocks, advanced once per frame by 1/60 s).

#include <gtest/gtest.h>

#include "audio/AudioTestClips.h"
#include "core/CoreFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoiceId.h"
#include "engine/audio/InstallAudio.h"
#include "engine/core/EngineAccess.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"

namespace {

using eng::AudioSource;
using eng::Ref;

// Adds the audio system to the core engine fixture. Tests act on the AudioSource component and
// then look at the device underneath, to see that settings and playback really arrive there.
class AudioSourceTest : public coretest::CoreTest {
  protected:
    AudioSourceTest() {
        eng::InstallAudio(engine, true);
        system = eng::EngineAccess::FindSystem<eng::AudioSystem>(engine);
    }
    /// A source on a new object; with `playOnAwake` it starts on the first frame.
    Ref<AudioSource> MakeSource(float seconds, bool loop, bool playOnAwake = true) {
        auto src = engine.CreateObject("Speaker").AddComponent<AudioSource>();
        src->clip = audiotest::Tone(seconds);
        src->loop = loop;
        src->playOnAwake = playOnAwake;
        return src;
    }
    // Turns the id stored in a source into a device handle. An id of 0 means that the source has
    // no voice yet, so the tests call this after something has been played.
    eng::AudioVoice Voice(const Ref<AudioSource>& s) const {
        return eng::VoiceFromId(eng::EngineAccess::VoiceId(*s));
    }
    // Looked up after InstallAudio, which has to come first; the first test asserts that it was
    // found.
    eng::AudioSystem* system = nullptr;
};

TEST_F(AudioSourceTest, InstallsSilentSystemAsEngineAudio) {
    ASSERT_NE(system, nullptr);
    // The cast gives the address of the Audio base inside the system, which is what must be
    // compared with the engine's reference.
    EXPECT_EQ(&engine.audio(), static_cast<eng::Audio*>(system));
    EXPECT_TRUE(engine.audio().silent());
    EXPECT_EQ(system->device().Backend(), eng::AudioBackend::Silent);
    engine.audio().SetMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(system->device().MasterVolume(), 0.25f);
    // The value 3 is clamped to 1.
    engine.audio().SetMasterVolume(3);
    EXPECT_FLOAT_EQ(engine.audio().masterVolume(), 1);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsInStartAndEndsAfterTheClip) {
    auto src = MakeSource(0.25f, false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(eng::EngineAccess::VoiceId(*src), 0u) << "the voice is created on first use";
    Frames(1);
    EXPECT_TRUE(src->isPlaying());
    // 11 frames so far, about 0.18 s of the 0.25 s clip.
    Frames(10);
    EXPECT_TRUE(src->isPlaying());
    Frames(10);  // 21 frames = 0.35 s
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeWaitsForPlay) {
    auto src = MakeSource(0.25f, false, false);
    Frames(3);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    // Play takes effect inside the call; no frame has to run first.
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    src->clip = {};
    src->Play();
    EXPECT_FALSE(src->isPlaying()) << "nothing to play";
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilTheFlagIsCleared) {
    auto src = MakeSource(0.1f, true);
    // One second, ten times the length of the clip.
    Frames(60);
    EXPECT_TRUE(src->isPlaying());
    src->loop = false;  // a playing clip follows the field from the end of the frame on
    // 12 frames are 0.2 s: enough for the cleared flag to reach the voice and for the current 0.1
    // s pass to run out.
    Frames(12);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, PlayPicksUpANewClip) {
    auto src = MakeSource(0.1f, false);
    Frames(1);
    src->clip = audiotest::Tone(1.0f, 220.0f);
    src->Play();
    // Compares clip identity, so a different clip of the same length would not pass.
    EXPECT_TRUE(system->device().Clip(Voice(src)) == src->clip);
    // Half a second is past the end of the first clip (0.1 s) and well inside the second (1 s).
    Frames(30);
    EXPECT_TRUE(src->isPlaying()) << "the longer clip plays, not the first one";
}

TEST_F(AudioSourceTest, StopsWhenDisabledOrDeactivated) {
    auto viaComponent = MakeSource(1.0f, true);
    auto viaObject = MakeSource(1.0f, true);
    Frames(1);
    ASSERT_TRUE(viaComponent->isPlaying() && viaObject->isPlaying());
    viaComponent->SetEnabled(false);
    viaObject->gameObject().SetActive(false);
    // No frame has run since the two calls, so both must silence the source at once.
    EXPECT_FALSE(viaComponent->isPlaying());
    EXPECT_FALSE(viaObject->isPlaying());
}

TEST_F(AudioSourceTest, DestructionFreesTheVoice) {
    auto byObject = MakeSource(1.0f, true);
    auto byComponent = MakeSource(1.0f, true);
    auto immediate = MakeSource(1.0f, true);
    Frames(1);
    // The handles are copied while the sources are still alive, because the checks below need them
    // after the destruction.
    eng::AudioVoice voices[] = {Voice(byObject), Voice(byComponent), Voice(immediate)};
    EXPECT_EQ(system->trackedVoiceCount(), 3u);
    engine.Destroy(byObject.gameObject());
    engine.Destroy(byComponent.get());
    engine.DestroyImmediate(immediate.gameObject());
    // Just the immediate case is checked before a frame has run; the two Destroy calls are given
    // until the end of the next frame.
    EXPECT_FALSE(system->device().IsValid(voices[2]));
    Frames(1);
    for (auto v : voices) EXPECT_FALSE(system->device().IsValid(v));
    EXPECT_EQ(system->trackedVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, OverlappingOneShotsAreCountedAndFinish) {
    auto src = MakeSource(1.0f, false, false);
    eng::AudioClip pop = audiotest::Tone(0.1f, 880.0f);
    src->PlayOneShot(pop);
    src->PlayOneShot(pop, 0.5f);
    Frames(1);
    // One frame is about 0.017 s, so the first two 0.1 s one-shots still sound and the device
    // counts three.
    src->PlayOneShot(pop);
    src->PlayOneShot({});  // ignored, not counted
    EXPECT_EQ(engine.audio().oneShotsPlayed(), 3);
    EXPECT_EQ(system->device().OneShotCount(Voice(src)), 3);
    EXPECT_FALSE(src->isPlaying()) << "one-shots do not start the clip";
    Frames(10);
    EXPECT_EQ(system->device().OneShotCount(), 0);
    // This is a running total: it stays at 3 after the sounds have ended, unlike the device's
    // count of active one-shots.
    EXPECT_EQ(engine.audio().oneShotsPlayed(), 3);
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClampedReadBackAndReachTheVoice) {
    struct Case {
        float set, volume, pitch;
    };
    // One number is set as both volume and pitch. The upper limits differ, so 9 becomes volume 1
    // and pitch 8.
    const Case cases[] = {{0.5f, 0.5f, 0.5f}, {2.0f, 1.0f, 2.0f}, {-1.0f, 0.0f, 0.0f}, {9.0f, 1.0f, 8.0f}};
    auto src = MakeSource(1.0f, false, false);
    for (const Case& c : cases) {
        src->SetVolume(c.set);
        src->SetPitch(c.set);
        // In later rounds the voice already exists, so the loop covers both creating a voice with
        // stored values and changing a live one.
        src->Play();  // first round: the voice is created with the stored values
        EXPECT_FLOAT_EQ(src->volume(), c.volume) << c.set;
        EXPECT_FLOAT_EQ(src->pitch(), c.pitch) << c.set;
        EXPECT_FLOAT_EQ(system->device().Volume(Voice(src)), c.volume) << c.set;
        EXPECT_FLOAT_EQ(system->device().Pitch(Voice(src)), c.pitch) << c.set;
    }
}

TEST_F(AudioSourceTest, PitchChangesHowLongTheClipPlays) {
    auto fast = MakeSource(0.5f, false);
    auto frozen = MakeSource(0.5f, false);
    fast->SetPitch(2);
    frozen->SetPitch(0);
    // At pitch 2 the clip advances about 0.67 s and passes its 0.5 s end; at normal speed it would
    // still be playing.
    Frames(20);  // 0.33 s: past the end at double speed
    EXPECT_FALSE(fast->isPlaying());
    EXPECT_TRUE(frozen->isPlaying());
    EXPECT_FLOAT_EQ(system->device().Time(Voice(frozen)), 0);
}

TEST_F(AudioSourceTest, CopiesCarrySettingsButGetTheirOwnVoice) {
    auto original = MakeSource(1.0f, true);
    original->SetVolume(0.3f);
    original->SetPitch(1.5f);
    Frames(1);
    ASSERT_TRUE(original->isPlaying());
    eng::SceneObject clone = engine.Instantiate(original.gameObject());
    auto copy = clone.GetComponent<AudioSource>();
    ASSERT_TRUE(copy);
    // The voice id must not be copied. With a shared voice, stopping the original below would
    // silence the copy too.
    EXPECT_EQ(eng::EngineAccess::VoiceId(*copy), 0u);
    EXPECT_TRUE(copy->clip == original->clip);
    EXPECT_TRUE(copy->loop && copy->playOnAwake);
    EXPECT_FLOAT_EQ(copy->volume(), 0.3f);
    EXPECT_FLOAT_EQ(copy->pitch(), 1.5f);
    // Play-on-awake applies to the copy as well, so it starts on its own first frame and gets a
    // voice there.
    Frames(1);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_NE(eng::EngineAccess::VoiceId(*copy), eng::EngineAccess::VoiceId(*original));
    original->Stop();
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_FLOAT_EQ(system->device().Volume(Voice(copy)), 0.3f);
}

TEST_F(AudioSourceTest, TemplateInstancesPlayOnTheirFirstFrame) {
    eng::SceneObject t = engine.CreateTemplate("Jingle");
    auto src = t.AddComponent<AudioSource>();
    src->clip = audiotest::Tone(1.0f);
    src->playOnAwake = true;
    Frames(1);
    EXPECT_FALSE(src->isPlaying()) << "templates are never started";
    // The instance takes the clip and the play-on-awake flag from the template, and is a separate
    // object that does get started.
    auto copy = engine.Instantiate("Jingle", {}, {}).GetComponent<AudioSource>();
    Frames(1);
    EXPECT_TRUE(copy->isPlaying());
}

// Without a sound system the engine's null audio stands in: sources keep their settings and stay mute.
using NullAudioTest = coretest::CoreTest;

// Runs on the plain core fixture, where InstallAudio is not called. The calls must be harmless,
// and the settings must live in the component itself, because there is no voice to hold them.
TEST_F(NullAudioTest, SourcesKeepTheirSettingsAndStayMute) {
    EXPECT_TRUE(engine.audio().silent());
    engine.audio().SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(engine.audio().masterVolume(), 0.5f);
    auto src = engine.CreateObject("Speaker").AddComponent<AudioSource>();
    src->clip = audiotest::Tone(1.0f);
    src->playOnAwake = true;
    src->SetVolume(0.4f);
    src->SetPitch(2);
    Frames(1);
    src->Play();
    src->PlayOneShot(src->clip);
    EXPECT_FALSE(src->isPlaying());
    // Neither the first frame, Play nor PlayOneShot may give the source a voice id here.
    EXPECT_EQ(eng::EngineAccess::VoiceId(*src), 0u);
    EXPECT_EQ(engine.audio().oneShotsPlayed(), 0);
    EXPECT_FLOAT_EQ(src->volume(), 0.4f);
    EXPECT_FLOAT_EQ(src->pitch(), 2);
    // Stopping and destroying a source that never had a voice must work as well.
    src->Stop();
    engine.Destroy(src.gameObject());
    Frames(1);
}

}  // namespace
