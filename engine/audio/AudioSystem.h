#pragma once
// The engine's sound system: owns the audio device, advances it once per frame with real time and frees
// the voices of audio sources that no longer exist. It is also the engine-wide Audio state.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/EngineSystem.h"
#include "engine_api/Audio.h"
#include "engine_api/AudioClip.h"
#include "engine_api/Component.h"

namespace eng {

class AudioSystem : public EngineSystem, public Audio {
  public:
    /// Opens a device as `options` asks (never fails; falls back to silence).
    explicit AudioSystem(AudioDeviceOptions options);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // --- Audio ---
    bool silent() const override;
    float masterVolume() const override;
    void SetMasterVolume(float v) override;
    int oneShotsPlayed() const override { return oneShotsPlayed_; }

    // --- EngineSystem ---
    /// Follows the loop flag of playing sources, frees voices of destroyed sources and advances the
    /// device by the unscaled frame time.
    void EndFrame(Engine& engine) override;

    /// The device. Valid while this system lives.
    AudioDevice& device() { return *device_; }
    /// The device with shared ownership, for sources that keep a weak link to it.
    const std::shared_ptr<AudioDevice>& sharedDevice() const { return device_; }
    /// Remembers that `voice` belongs to `source`, so that it is freed once the source is gone.
    void Track(AudioVoice voice, Ref<AudioSource> source);
    /// Plays a one-shot on `voice` and counts it; no-op (not counted) for an empty clip or stale voice.
    void PlayOneShot(AudioVoice voice, const AudioClip& clip, float volumeScale);
    /// Voices of sources tracked so far that have not been freed yet.
    std::size_t trackedVoiceCount() const { return tracked_.size(); }

  private:
    struct Tracked {
        AudioVoice voice;
        Ref<AudioSource> source;
    };
    std::shared_ptr<AudioDevice> device_;
    std::vector<Tracked> tracked_;
    int oneShotsPlayed_ = 0;
};

}  // namespace eng
