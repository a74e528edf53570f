/*
 * Plays one clip on an OpenAL source or, when the source is 0, on a simulated play head that
 * Advance moves. Start, Apply and SetPaused record the wanted state and let SyncRunState bring the
 * source in line with it. A real source reaches its end unnoticed until Poll is called, which then
 * releases the clip.
 */
#include "engine/audio/AudioChannel.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Below this pitch the mixer would step through the clip so slowly that it is held still instead.
constexpr float kFreezePitch = 1e-3f;

ALint SourceState(unsigned source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

void AudioChannel::Start(const AudioClip& clip, unsigned buffer, const ChannelParams& params) {
    Stop();
    if (clip.IsEmpty()) return;
    clip_ = clip;
    started_ = true;
    paused_ = false;
    time_ = 0.0;
    if (source_ != 0) alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(params);
}

void AudioChannel::Stop() {
    if (source_ != 0) {
        alSourceStop(source_);
        // Rewinding returns the source to AL_INITIAL, from which SyncRunState will start it again;
        // it does not start a stopped one. Setting buffer 0 then detaches the buffer, which could
        // not be deleted while in use.
        alSourceRewind(source_);
        alSourcei(source_, AL_BUFFER, 0);
    }
    clip_ = AudioClip();
    started_ = false;
    paused_ = false;
    time_ = 0.0;
}

void AudioChannel::SetPaused(bool paused) {
    paused_ = paused;
    SyncRunState();
}

void AudioChannel::Apply(const ChannelParams& params) {
    pitch_ = params.pitch;
    loop_ = params.loop;
    if (source_ != 0) {
        alSourcef(source_, AL_GAIN, params.gain);
        // Keeps the pitch above zero, as AL requires; SyncRunState pauses the source at such
        // values anyway.
        alSourcef(source_, AL_PITCH, std::max(params.pitch, kFreezePitch));
        alSourcei(source_, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
        if (params.spatial) {
            alSourcei(source_, AL_SOURCE_RELATIVE, AL_FALSE);
            // The engine's world is left-handed; the mixer's is right-handed.
            alSource3f(source_, AL_POSITION, params.position.x, params.position.y, -params.position.z);
            alSourcef(source_, AL_REFERENCE_DISTANCE, params.minDistance);
            alSourcef(source_, AL_MAX_DISTANCE, params.maxDistance);
            alSourcef(source_, AL_ROLLOFF_FACTOR, 1.0f);
        } else {
            // Placed on the listener with no rolloff, so distance has no effect on the volume.
            alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
            alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
        }
    }
    SyncRunState();
}

void AudioChannel::SyncRunState() {
    if (source_ == 0 || !started_) return;
    const bool run = !paused_ && pitch_ > kFreezePitch;
    const ALint state = SourceState(source_);
    // AL_STOPPED is left out on purpose: the clip has ended, and playing it here would restart it
    // before Poll sees the end.
    if (run && (state == AL_INITIAL || state == AL_PAUSED)) {
        alSourcePlay(source_);
    } else if (!run && state == AL_PLAYING) {
        alSourcePause(source_);
    }
}

bool AudioChannel::Poll() {
    if (!started_) return false;
    if (source_ != 0 && SourceState(source_) == AL_STOPPED) Stop();
    return started_;
}

void AudioChannel::Advance(double seconds) {
    if (source_ != 0 || !started_ || paused_ || pitch_ <= kFreezePitch) return;
    const double length = clip_.Length();
    time_ += seconds * pitch_;
    if (time_ < length) return;
    if (loop_ && length > 0.0) {
        // Keeps the overshoot, so a loop does not drift: 2.5 s in a 1 s clip becomes 0.5 s.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

float AudioChannel::Time() const {
    if (!started_) return 0.0f;
    if (source_ == 0) return static_cast<float>(time_);
    ALfloat offset = 0.0f;
    alGetSourcef(source_, AL_SEC_OFFSET, &offset);
    return offset;
}

}  // namespace eng
