#pragma once
// Sound as seen by the game: the audio-source component (music and one-shot effects).

#include "engine_api/AudioClip.h"
#include "engine_api/Component.h"

namespace eng {

class AudioSource : public ComponentT<AudioSource> {
  public:
    AudioSource() { receivesUpdates_ = false; }
    AudioSource(const AudioSource& o);
    ~AudioSource() override;
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p);
    void Play();
    void Stop();
    bool isPlaying() const;
    /// Plays a clip over whatever is playing, at volume * volumeScale and this source's pitch.
    void PlayOneShot(const AudioClip& c, float volumeScale = 1);
    void Start() override;
    void OnDisable() override;
    uint64_t voiceId = 0;

  private:
    float volume_ = 1, pitch_ = 1;
};

/// Engine-wide sound state.
class Audio {
  public:
    virtual ~Audio() = default;
    /// True when no sound device could be opened (everything still works, silently).
    virtual bool silent() const = 0;
    virtual float masterVolume() const = 0;
    virtual void SetMasterVolume(float v) = 0;
    /// One-shots started so far (for tests and reports).
    virtual int oneShotsPlayed() const = 0;
};

}  // namespace eng
