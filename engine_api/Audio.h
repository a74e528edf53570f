#pragma once
// Sound as seen by the game: the audio-source component (music and one-shot effects).

#include <cstdint>
#include <memory>

#include "engine_api/AudioClip.h"
#include "engine_api/Component.h"

namespace eng {

class AudioDevice;
class EngineAccess;

/// Plays a clip (music-style, optionally looping) and overlapping one-shots. The sound voice is created on
/// first use and freed with the component; template copies carry the settings, never the voice.

class AudioSource : public ComponentT<AudioSource> {
  public:
    AudioSource() { receivesUpdates_ = false; }
    /// Copies clip, loop, playOnAwake, volume and pitch; the copy gets a voice of its own when it plays.
    AudioSource(const AudioSource& o);
    /// Frees the voice (its one-shots play to their end).
    ~AudioSource() override;
    /// What Play starts; taken up by the next Play.
    AudioClip clip;
    /// Whether the clip starts over at its end; followed by a playing clip from the end of the frame on.
    bool loop = false;
    /// Plays the clip in Start.
    bool playOnAwake = false;
    /// The source's volume, 0..1 (1 by default).
    float volume() const { return volume_; }
    /// Volume in [0, 1] (clamped); also scales this source's one-shots.
    void SetVolume(float v);
    /// The playback rate (1 by default).
    float pitch() const { return pitch_; }
    /// Playback rate in [0, 8] (clamped); 0 holds the sound still.
    void SetPitch(float p);
    /// Plays the clip from its beginning; no-op without a clip or without a sound system.
    void Play();
    /// Stops the clip and this source's one-shots.
    void Stop();
    /// True while the clip plays; false without a sound system.
    bool isPlaying() const;
    /// Plays a clip over whatever is playing, at volume * volumeScale and this source's pitch; an empty
    /// clip is ignored.
    void PlayOneShot(const AudioClip& c, float volumeScale = 1);
    /// Plays the clip when playOnAwake is set.
    void Start() override;
    /// Stops the clip (one-shots play to their end).
    void OnDisable() override;

  private:
    friend class EngineAccess;
    /// The sound voice (index << 32 | generation); 0 until the source first plays.
    uint64_t voiceId_ = 0;
    /// The device holding the voice, creating the voice first when needed; nullptr without a sound system.
    AudioDevice* EnsureVoice();
    /// The device while the voice exists, else nullptr. Valid until the end of this call.
    AudioDevice* VoiceDevice() const;
    float volume_ = 1, pitch_ = 1;
    /// Weak so that a source outliving the sound system (engine teardown) never reaches a freed device.
    std::weak_ptr<AudioDevice> device_;
};

/// Engine-wide sound state (Engine::audio()); a silent stand-in answers without an audio system.
class Audio {
  public:
    virtual ~Audio() = default;
    /// True when no sound device could be opened (everything still works, silently).
    virtual bool silent() const = 0;
    /// Overall gain in [0, 1] applied after every source's volume.
    virtual float masterVolume() const = 0;
    /// Sets the overall gain (clamped to [0, 1]).
    virtual void SetMasterVolume(float v) = 0;
    /// One-shots started so far (for tests and reports).
    virtual int oneShotsPlayed() const = 0;
};

}  // namespace eng
