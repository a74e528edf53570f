/*
 * Turns calls on voice handles into OpenAL sources, or into bookkeeping alone when no context
 * could be opened. Each voice owns one channel for its clip, while one-shots play on a separate
 * pool of channels that refer back to their voice by handle. Methods look up the handle first,
 * bind the AL context before touching a channel, and fall through quietly when the handle is
 * stale. Setters store into the voice's params and then push them to the channel, so the stored
 * values are what getters read. Update moves time, then reaps one-shots, then prunes buffers.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/audio/AlContext.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/BufferCache.h"
#include "engine/audio/ChannelParams.h"
#include "engine/core/SlotMap.h"

namespace eng {
namespace {

// AudioSource::SetPitch clamps to an equal constant of its own, so the two need to change
// together.
constexpr float kMaxPitch = 8.0f;
constexpr int kRenderChunkFrames = 1024;

// Clamps to [0, hi]; NaN and negative values become 0.
float ClampUnit(float v, float hi) {
    return v > 0.0f ? std::min(v, hi) : 0.0f;
}

// The slot holds the clip as well as the channel, so the clip can be started again after a stop,
// and params outlive any single playback.
struct VoiceSlot {
    AudioClip clip;
    ChannelParams params;
    AudioChannel channel;
};

struct OneShot {
    AudioChannel channel;
    // Kept as a handle, not a pointer: once the voice is destroyed the handle matches no later
    // voice, even one that reuses the index, because the generation differs.
    AudioVoice owner;
    // Stored apart from the voice's gain so that a later volume change can recompute the product.
    float volumeScale = 1.0f;
    std::uint64_t order = 0;  // start order, to find the oldest
    bool active = false;
};

}  // namespace

struct AudioDevice::Impl {
    AudioDeviceOptions options;
    // Null means silent; the rest of the code tests this pointer to choose between AL calls and
    // simulated playback.
    std::unique_ptr<AlContext> al;
    std::unique_ptr<BufferCache> buffers;
    SlotMap<VoiceSlot> voices;
    std::vector<OneShot> oneShots;
    std::uint64_t nextOrder = 1;
    float master = 1.0f;
    std::vector<float> scratch;
    // Fraction of a frame left over from the last offline advance, in [0, 1).
    double offlineCarry = 0.0;
    // Stays empty; it gives DeviceName something to return a reference to when there is no
    // context.
    std::string noName;
    bool reportedNoSources = false;

    void Bind() const {
        if (al) al->Bind();
    }

    VoiceSlot* Find(AudioVoice voice) { return voices.Get({voice.index, voice.generation}); }

    // A fresh AL source; 0 when silent or when the mixer has none left (logged once).
    unsigned NewSource() {
        // Callers must tell the two meanings of 0 apart by checking al: silent mode carries on
        // with source 0, a full mixer does not.
        if (!al) return 0;
        // AL keeps an error until it is read, so an old one is cleared first; otherwise it would
        // be taken for a failure of alGenSources.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR || source == 0) {
            if (!reportedNoSources) AudioLog(options.log, "the mixer has no more sources");
            reportedNoSources = true;
            return 0;
        }
        return source;
    }

    unsigned Buffer(const AudioClip& clip) { return buffers ? buffers->Get(clip) : 0; }

    static void DeleteSource(const AudioChannel& channel) {
        ALuint source = channel.Source();
        // Source 0 belongs to channels without an AL source, as in silent mode, where no context
        // exists to call into.
        if (source != 0) alDeleteSources(1, &source);
    }

    ChannelParams OneShotParams(const VoiceSlot& slot, float volumeScale) const {
        ChannelParams p = slot.params;
        // Voice gain 0.5 with a scale of 0.4 plays at 0.2.
        p.gain = slot.params.gain * volumeScale;
        // A looping one-shot would not reach its end, so its pool entry would not come free by
        // itself.
        p.loop = false;
        return p;
    }

    // Lets finished one-shots go; their AL sources stay in the pool for reuse.
    void ReapOneShots() {
        for (OneShot& shot : oneShots) {
            if (shot.active && !shot.channel.Poll()) shot.active = false;
        }
    }

    template <typename Fn>
    void ForEachOneShotOf(AudioVoice voice, Fn&& fn) {
        for (OneShot& shot : oneShots) {
            if (shot.active && shot.owner == voice) fn(shot);
        }
    }

    // The pool entry a new one-shot plays on: a free one, a new one while under the cap, else the oldest.
    OneShot* TakeOneShotSlot() {
        // Reaping first lets entries that finished since the last Update be reused before a
        // playing sound is cut.
        ReapOneShots();
        for (OneShot& shot : oneShots) {
            if (!shot.active) return &shot;
        }
        if (static_cast<int>(oneShots.size()) < options.maxOneShots) {
            const unsigned source = NewSource();
            // If the mixer refuses a source, nothing is added and the search falls through to
            // cutting the oldest, so the pool may stay below its cap.
            if (source != 0 || !al) {
                // This can reallocate the vector, so pointers to pool entries must not be held
                // across calls.
                oneShots.push_back(OneShot{AudioChannel(source), {}, 1.0f, 0, false});
                return &oneShots.back();
            }
        }
        if (oneShots.empty()) return nullptr;
        // Every entry is active here, since a free one would have been returned above. The lowest
        // order is the earliest start, whichever voice owns it.
        return &*std::min_element(oneShots.begin(), oneShots.end(),
                                  [](const OneShot& a, const OneShot& b) { return a.order < b.order; });
    }

    // Changes a source's settings and pushes the result to its clip and its one-shots.
    template <typename Fn>
    void UpdateParams(AudioVoice voice, Fn&& change) {
        VoiceSlot* slot = Find(voice);
        if (!slot) return;
        change(slot->params);
        Bind();
        slot->channel.Apply(slot->params);
        // One-shots get params rebuilt from the voice with their own scale, so volume, pitch and
        // placement follow the voice while looping stays off.
        ForEachOneShotOf(voice,
                         [&](OneShot& shot) { shot.channel.Apply(OneShotParams(*slot, shot.volumeScale)); });
    }

    void AdvanceOffline(double seconds) {
        // At 48000 Hz, 0.0101 s is 484.8 frames: 484 are mixed and 0.8 is carried. The same step
        // next time gives 485.6, so 485 are mixed. Without the carry the mixer would drift behind
        // real time.
        const double wanted = seconds * al->SampleRate() + offlineCarry;
        auto frames = static_cast<long long>(wanted);
        offlineCarry = wanted - static_cast<double>(frames);
        scratch.resize(2 * kRenderChunkFrames);
        // Mixes in pieces that fit the scratch buffer, 2500 frames as 1024, 1024 and 452. The
        // samples are discarded; rendering serves only to move the mixer's clock.
        while (frames > 0) {
            const int chunk = static_cast<int>(std::min<long long>(frames, kRenderChunkFrames));
            al->Render(scratch.data(), chunk);
            frames -= chunk;
        }
    }
};

AudioDevice::AudioDevice(AudioDeviceOptions options) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.options = std::move(options);
    // A cap of zero or less becomes 1, so there is room for at least one one-shot.
    d.options.maxOneShots = std::max(1, d.options.maxOneShots);
    d.al = AlContext::Open(d.options.output, d.options.offlineSampleRate, d.options.log);
    if (d.al) {
        d.buffers = std::make_unique<BufferCache>(d.options.log);
        // Gain falls as the inverse of distance, clamped to the range between the minimum and
        // maximum distance. With a rolloff of 1, a minimum of 2 and a distance of 8, it is 2 / (2
        // + 6) = 0.25.
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        AudioLog(d.options.log, "output '" + d.al->Name() + "' (" + AudioBackendName(d.al->Backend()) + ", " +
                                    std::to_string(d.al->SampleRate()) + " Hz)");
    } else if (d.options.output == AudioOutputRequest::Silent) {
        AudioLog(d.options.log, "silent output (as requested)");
    } else {
        AudioLog(d.options.log, "no audio output available; running silent");
    }
}

AudioDevice::~AudioDevice() {
    Impl& d = *impl_;
    // Teardown runs in dependency order: sources go first because AL refuses to delete a buffer
    // still attached to one, then the buffers, and the context last because both need it.
    d.Bind();
    d.voices.ForEach([](SlotId, VoiceSlot& slot) {
        slot.channel.Stop();
        Impl::DeleteSource(slot.channel);
    });
    for (OneShot& shot : d.oneShots) {
        shot.channel.Stop();
        Impl::DeleteSource(shot.channel);
    }
    d.buffers.reset();
    d.al.reset();
}

AudioBackend AudioDevice::Backend() const {
    return impl_->al ? impl_->al->Backend() : AudioBackend::Silent;
}
bool AudioDevice::IsSilent() const {
    return !impl_->al;
}
const std::string& AudioDevice::DeviceName() const {
    return impl_->al ? impl_->al->Name() : impl_->noName;
}
int AudioDevice::SampleRate() const {
    return impl_->al ? impl_->al->SampleRate() : 0;
}

void AudioDevice::Update(float realSeconds) {
    Impl& d = *impl_;
    // Negative and NaN steps count as zero, so time does not run backwards.
    const double seconds = realSeconds > 0.0f ? realSeconds : 0.0;
    d.Bind();
    if (!d.al) {
        // Without a mixer the channels keep their own clocks, which is how clips come to an end in
        // silent mode.
        d.voices.ForEach([&](SlotId, VoiceSlot& slot) { slot.channel.Advance(seconds); });
        for (OneShot& shot : d.oneShots) shot.channel.Advance(seconds);
    } else if (d.al->Backend() == AudioBackend::Offline) {
        d.AdvanceOffline(seconds);
    }
    // Must come after time has moved, so one-shots that ended in this step are released now, and
    // before Prune, which expects sources to have let go of dropped clips' buffers.
    d.ReapOneShots();
    if (d.buffers) d.buffers->Prune();
}

bool AudioDevice::Render(std::span<float> interleavedStereo) {
    Impl& d = *impl_;
    if (!d.al || d.al->Backend() != AudioBackend::Offline) return false;
    d.Bind();
    // An odd trailing float is left unwritten. An empty span on an offline output mixes nothing
    // and still returns true.
    const auto frames = static_cast<int>(interleavedStereo.size() / 2);
    if (frames > 0) d.al->Render(interleavedStereo.data(), frames);
    return true;
}

void AudioDevice::SetMasterVolume(float volume) {
    // Stored even when silent, so MasterVolume reads back the clamped value on every backend.
    impl_->master = ClampUnit(volume, 1.0f);
    if (impl_->al) {
        impl_->Bind();
        alListenerf(AL_GAIN, impl_->master);
    }
}

float AudioDevice::MasterVolume() const {
    return impl_->master;
}

void AudioDevice::SetListener(Vector3 position, Vector3 forward, Vector3 up) {
    if (!impl_->al) return;
    impl_->Bind();
    // AL is right-handed, so z is negated here and in both orientation vectors. A forward of (0,
    // 0, 1) becomes (0, 0, -1), which is AL's default facing.
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    const ALfloat orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

AudioVoice AudioDevice::CreateVoice() {
    Impl& d = *impl_;
    d.Bind();
    const unsigned source = d.NewSource();
    // Source 0 is a failure only when a mixer exists; a silent device still hands out valid
    // handles.
    if (d.al && source == 0) return {};
    const SlotId id = d.voices.Insert(VoiceSlot());
    VoiceSlot& slot = d.voices[id.index];
    slot.channel = AudioChannel(source);
    // Brings the new source in line with the default params before anything plays on it.
    slot.channel.Apply(slot.params);
    return AudioVoice{id.index, id.generation};
}

void AudioDevice::DestroyVoice(AudioVoice voice) {
    Impl& d = *impl_;
    VoiceSlot* slot = d.Find(voice);
    if (!slot) return;
    d.Bind();
    // One-shots outlive their source; paused ones are let go so they can finish and free their pool entry.
    d.ForEachOneShotOf(voice, [](OneShot& shot) { shot.channel.SetPaused(false); });
    slot->channel.Stop();
    Impl::DeleteSource(slot->channel);
    // Drops the deleted source's name so that the slot no longer refers to it.
    slot->channel = AudioChannel();
    d.voices.Erase({voice.index, voice.generation});
}

bool AudioDevice::IsValid(AudioVoice voice) const {
    return impl_->Find(voice) != nullptr;
}

void AudioDevice::SetClip(AudioVoice voice, const AudioClip& clip) {
    VoiceSlot* slot = impl_->Find(voice);
    if (!slot) return;
    impl_->Bind();
    // Stops before the clip is replaced, because the slot may be its last holder and Prune deletes
    // the buffers of clips nobody holds.
    slot->channel.Stop();
    slot->clip = clip;
}

AudioClip AudioDevice::Clip(AudioVoice voice) const {
    const VoiceSlot* slot = impl_->Find(voice);
    return slot ? slot->clip : AudioClip();
}

void AudioDevice::Play(AudioVoice voice) {
    Impl& d = *impl_;
    VoiceSlot* slot = d.Find(voice);
    if (!slot) return;
    d.Bind();
    // Runs before the empty-clip test, so a voice used only for one-shots also continues after a
    // pause.
    d.ForEachOneShotOf(voice, [](OneShot& shot) { shot.channel.SetPaused(false); });
    if (slot->clip.IsEmpty()) return;
    slot->channel.Start(slot->clip, d.Buffer(slot->clip), slot->params);
}

void AudioDevice::Stop(AudioVoice voice) {
    Impl& d = *impl_;
    VoiceSlot* slot = d.Find(voice);
    if (!slot) return;
    d.Bind();
    slot->channel.Stop();
    d.ForEachOneShotOf(voice, [](OneShot& shot) {
        shot.channel.Stop();
        // Marks the entry free at once instead of waiting for the next reap.
        shot.active = false;
    });
}

void AudioDevice::Pause(AudioVoice voice) {
    Impl& d = *impl_;
    VoiceSlot* slot = d.Find(voice);
    if (!slot) return;
    d.Bind();
    slot->channel.SetPaused(true);
    d.ForEachOneShotOf(voice, [](OneShot& shot) { shot.channel.SetPaused(true); });
}

void AudioDevice::Resume(AudioVoice voice) {
    Impl& d = *impl_;
    VoiceSlot* slot = d.Find(voice);
    if (!slot) return;
    d.Bind();
    slot->channel.SetPaused(false);
    d.ForEachOneShotOf(voice, [](OneShot& shot) { shot.channel.SetPaused(false); });
}

bool AudioDevice::IsPlaying(AudioVoice voice) const {
    VoiceSlot* slot = impl_->Find(voice);
    if (!slot) return false;
    impl_->Bind();
    return slot->channel.Poll();
}

bool AudioDevice::IsPaused(AudioVoice voice) const {
    VoiceSlot* slot = impl_->Find(voice);
    // IsPlaying polls the channel first, so a clip that has ended does not count as paused.
    return slot && IsPlaying(voice) && slot->channel.IsPaused();
}

bool AudioDevice::IsBusy(AudioVoice voice) const {
    return IsPlaying(voice) || OneShotCount(voice) > 0;
}

float AudioDevice::Time(AudioVoice voice) const {
    VoiceSlot* slot = impl_->Find(voice);
    if (!slot) return 0.0f;
    impl_->Bind();
    return slot->channel.Time();
}

void AudioDevice::SetVolume(AudioVoice voice, float volume) {
    impl_->UpdateParams(voice, [&](ChannelParams& p) { p.gain = ClampUnit(volume, 1.0f); });
}

float AudioDevice::Volume(AudioVoice voice) const {
    const VoiceSlot* slot = impl_->Find(voice);
    return slot ? slot->params.gain : 0.0f;
}

void AudioDevice::SetPitch(AudioVoice voice, float pitch) {
    impl_->UpdateParams(voice, [&](ChannelParams& p) { p.pitch = ClampUnit(pitch, kMaxPitch); });
}

float AudioDevice::Pitch(AudioVoice voice) const {
    const VoiceSlot* slot = impl_->Find(voice);
    return slot ? slot->params.pitch : 0.0f;
}

void AudioDevice::SetLoop(AudioVoice voice, bool loop) {
    VoiceSlot* slot = impl_->Find(voice);
    if (!slot) return;
    slot->params.loop = loop;
    impl_->Bind();
    // Applied to the clip's channel alone, not through UpdateParams, since one-shots ignore the
    // loop flag.
    slot->channel.Apply(slot->params);
}

bool AudioDevice::Loop(AudioVoice voice) const {
    const VoiceSlot* slot = impl_->Find(voice);
    return slot && slot->params.loop;
}

void AudioDevice::SetSpatial(AudioVoice voice, bool spatial) {
    impl_->UpdateParams(voice, [&](ChannelParams& p) { p.spatial = spatial; });
}

bool AudioDevice::IsSpatial(AudioVoice voice) const {
    const VoiceSlot* slot = impl_->Find(voice);
    return slot && slot->params.spatial;
}

void AudioDevice::SetPosition(AudioVoice voice, Vector3 position) {
    impl_->UpdateParams(voice, [&](ChannelParams& p) { p.position = position; });
}

Vector3 AudioDevice::Position(AudioVoice voice) const {
    const VoiceSlot* slot = impl_->Find(voice);
    return slot ? slot->params.position : Vector3();
}

void AudioDevice::SetDistanceRange(AudioVoice voice, float minDistance, float maxDistance) {
    impl_->UpdateParams(voice, [&](ChannelParams& p) {
        // The minimum is settled first because the maximum is measured against it: (5, 2) becomes
        // (5, 5) and (0, 0) becomes (0.01, 0.01). A zero minimum would make the inverse-distance
        // gain meaningless.
        p.minDistance = std::max(minDistance, 0.01f);
        p.maxDistance = std::max(maxDistance, p.minDistance);
    });
}

void AudioDevice::PlayOneShot(AudioVoice voice, const AudioClip& clip, float volumeScale) {
    Impl& d = *impl_;
    VoiceSlot* slot = d.Find(voice);
    if (!slot || clip.IsEmpty()) return;
    d.Bind();
    OneShot* shot = d.TakeOneShotSlot();
    if (!shot) return;
    // The entry may have been cut from another voice; from here on it follows this one.
    shot->owner = voice;
    // The scale may exceed 1 to lift a quiet voice: volume 0.05 with a scale of 16 gives 0.8.
    shot->volumeScale = ClampUnit(volumeScale, 16.0f);
    shot->order = d.nextOrder++;
    shot->active = true;
    shot->channel.Start(clip, d.Buffer(clip), d.OneShotParams(*slot, shot->volumeScale));
}

int AudioDevice::OneShotCount(AudioVoice voice) const {
    if (!impl_->Find(voice)) return 0;
    impl_->Bind();
    // Reaps even in a const query, so the count is right between Updates.
    impl_->ReapOneShots();
    int count = 0;
    impl_->ForEachOneShotOf(voice, [&](OneShot&) { ++count; });
    return count;
}

int AudioDevice::OneShotCount() const {
    impl_->Bind();
    impl_->ReapOneShots();
    return static_cast<int>(std::count_if(impl_->oneShots.begin(), impl_->oneShots.end(),
                                          [](const OneShot& s) { return s.active; }));
}

std::size_t AudioDevice::CachedClipCount() const {
    return impl_->buffers ? impl_->buffers->Size() : 0;
}

}  // namespace eng
