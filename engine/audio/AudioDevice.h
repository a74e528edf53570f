#pragma once
// The sound output of the engine: music-style sources with checked handles, overlapping one-shot effects on a
// capped pool, a master volume and an optional 3D listener. Works without a sound card: it falls back to a
// null or offline mixer and, failing that, runs silent with the same bookkeeping. Main thread only.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioVoice.h"
#include "engine_api/AudioClip.h"
#include "engine_api/Math.h"

namespace eng {

struct AudioDeviceOptions {
    AudioOutputRequest output = AudioOutputRequest::Automatic;
    int maxOneShots = 24;           // one-shots playing at once; the oldest is cut when a new one needs room
    int offlineSampleRate = 48000;  // mixing rate of the offline output
    AudioLogFn log;                 // receives diagnostics; standard error when empty
};

class AudioDevice {
  public:
    /// Opens an output as `options.output` asks, logging one line about the choice; never fails.
    explicit AudioDevice(AudioDeviceOptions options = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// What the device runs on.
    AudioBackend Backend() const;
    /// True when no mixer runs at all (playback is only simulated).
    bool IsSilent() const;
    /// The output's name ("" when silent). Valid while the device lives.
    const std::string& DeviceName() const;
    /// Output frames per second (0 when silent).
    int SampleRate() const;

    /// Advances by `realSeconds` of unscaled time: reaps finished one-shots, frees buffers of dropped clips,
    /// and moves the offline mixer or the simulated clocks. Call once per frame.
    void Update(float realSeconds);
    /// Mixes the next frames of an offline output into `interleavedStereo` (2 floats per frame) and advances
    /// it; false (and `interleavedStereo` untouched) for any other backend.
    bool Render(std::span<float> interleavedStereo);

    /// Overall gain in [0, 1] applied after every source's volume.
    void SetMasterVolume(float volume);
    float MasterVolume() const;
    /// Places the listener for spatial sources (left-handed world, +Y up).
    void SetListener(Vector3 position, Vector3 forward, Vector3 up);

    /// A new stopped source: no clip, volume 1, pitch 1, no loop, not spatial. `none` (logged) only when the
    /// mixer is out of sources.
    AudioVoice CreateVoice();
    /// Stops the source's clip and frees it; its one-shots play to their end. No-op for a stale handle.
    void DestroyVoice(AudioVoice voice);
    /// True while `voice` names a live source.
    bool IsValid(AudioVoice voice) const;

    /// Sets the clip Play starts; stops what the source was playing. No-op for a stale handle.
    void SetClip(AudioVoice voice, const AudioClip& clip);
    /// The source's clip; empty for a stale handle. Valid until the next SetClip.
    AudioClip Clip(AudioVoice voice) const;
    /// Plays the clip from its beginning (also when it was paused). No-op for a stale handle or no clip.
    void Play(AudioVoice voice);
    /// Stops the clip and the source's one-shots.
    void Stop(AudioVoice voice);
    /// Pauses the clip and the source's one-shots where they are.
    void Pause(AudioVoice voice);
    /// Continues a paused clip and the source's paused one-shots.
    void Resume(AudioVoice voice);
    /// True while the clip plays (also while paused or frozen by pitch 0); false for a stale handle.
    bool IsPlaying(AudioVoice voice) const;
    /// True while the clip is paused by Pause.
    bool IsPaused(AudioVoice voice) const;
    /// True while the clip or any of the source's one-shots plays.
    bool IsBusy(AudioVoice voice) const;
    /// Play position of the clip in seconds; 0 when stopped or stale.
    float Time(AudioVoice voice) const;

    /// Volume in [0, 1] (clamped); also scales the source's one-shots.
    void SetVolume(AudioVoice voice, float volume);
    float Volume(AudioVoice voice) const;
    /// Playback rate in [0, 8] (clamped); 0 holds the sound still. One-shots of the source follow it.
    void SetPitch(AudioVoice voice, float pitch);
    float Pitch(AudioVoice voice) const;
    /// Whether the clip starts over at its end (one-shots never loop).
    void SetLoop(AudioVoice voice, bool loop);
    bool Loop(AudioVoice voice) const;
    /// Switches distance attenuation and panning on or off (off by default; only mono clips are placed).
    void SetSpatial(AudioVoice voice, bool spatial);
    bool IsSpatial(AudioVoice voice) const;
    /// World position used while spatial.
    void SetPosition(AudioVoice voice, Vector3 position);
    Vector3 Position(AudioVoice voice) const;
    /// Distance of full gain and distance beyond which a spatial source gets no quieter.
    void SetDistanceRange(AudioVoice voice, float minDistance, float maxDistance);

    /// Plays `clip` once on top of whatever the source plays, at the source's volume × `volumeScale`, pitch
    /// and placement. When the pool is full the oldest one-shot is cut. No-op for a stale handle or empty
    /// clip.
    void PlayOneShot(AudioVoice voice, const AudioClip& clip, float volumeScale = 1.0f);
    /// One-shots of `voice` still playing.
    int OneShotCount(AudioVoice voice) const;
    /// One-shots of all sources still playing (at most the pool cap).
    int OneShotCount() const;

    /// Clips uploaded to the mixer and still held.
    std::size_t CachedClipCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
