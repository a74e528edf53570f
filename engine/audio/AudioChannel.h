#pragma once
// One playing sound: an OpenAL source (or, without a mixer, a simulated play head) and the clip on it.

#include "engine/audio/ChannelParams.h"
#include "engine_api/AudioClip.h"

namespace eng {

class AudioChannel {
  public:
    /// A channel on AL source `source`; 0 makes a simulated channel whose clock only Advance moves.
    explicit AudioChannel(unsigned source = 0) : source_(source) {}

    /// Plays `clip` from its beginning on AL buffer `buffer` with `params`; an empty clip stops the channel.
    void Start(const AudioClip& clip, unsigned buffer, const ChannelParams& params);
    /// Stops playback and lets go of the clip (and its AL buffer).
    void Stop();
    /// Pauses or resumes without losing the play position.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    /// Pushes gain, pitch, loop and placement to the source; takes effect at once while playing.
    void Apply(const ChannelParams& params);
    /// True while a started clip has not reached its end (paused and frozen channels count as playing).
    /// Notices a natural end and then lets go of the clip.
    bool Poll();
    /// Advances a simulated channel by `seconds` of real time (scaled by its pitch); no-op on an AL source.
    void Advance(double seconds);
    /// Play position in seconds of the clip; 0 when stopped.
    float Time() const;
    /// The AL source, 0 for a simulated channel.
    unsigned Source() const { return source_; }
    /// The clip being played; empty when stopped. Valid until the next Start or Stop.
    const AudioClip& Clip() const { return clip_; }

  private:
    void SyncRunState();

    unsigned source_ = 0;
    AudioClip clip_;
    bool started_ = false;
    bool paused_ = false;
    float pitch_ = 1.0f;
    bool loop_ = false;
    double time_ = 0.0;  // simulated play head
};

}  // namespace eng
