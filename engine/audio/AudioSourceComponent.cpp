// The audio-source component on top of the engine's AudioSystem. Settings live in the component (so
// template copies carry them) and are pushed to the voice when it is created and in every setter.

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoiceId.h"
#include "engine/core/EngineAccess.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {
constexpr float kMaxPitch = 8.0f;

/// The engine's sound system, or nullptr when the engine runs on the null audio (or `s` is detached).
AudioSystem* SystemOf(const AudioSource& s) {
    if (!s.IsValid()) return nullptr;
    return dynamic_cast<AudioSystem*>(&s.engine().audio());
}
}  // namespace

AudioSource::AudioSource(const AudioSource& o)
    : ComponentT<AudioSource>(o),
      clip(o.clip),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      volume_(o.volume_),
      pitch_(o.pitch_) {}

AudioSource::~AudioSource() {
    if (auto device = device_.lock()) device->DestroyVoice(VoiceFromId(voiceId_));
}

AudioDevice* AudioSource::VoiceDevice() const {
    if (voiceId_ == 0) return nullptr;
    auto device = device_.lock();
    // The system keeps its own owning pointer, so the raw pointer outlives this call.
    return device && device->IsValid(VoiceFromId(voiceId_)) ? device.get() : nullptr;
}

AudioDevice* AudioSource::EnsureVoice() {
    if (AudioDevice* d = VoiceDevice()) return d;
    AudioSystem* system = SystemOf(*this);
    if (!system) return nullptr;
    AudioDevice& device = system->device();
    AudioVoice voice = device.CreateVoice();
    if (voice.IsNone()) return nullptr;  // the device logged it; the source stays mute
    device_ = system->sharedDevice();
    voiceId_ = VoiceToId(voice);
    device.SetVolume(voice, volume_);
    device.SetPitch(voice, pitch_);
    device.SetLoop(voice, loop);
    device.SetClip(voice, clip);
    system->Track(voice, Ref<AudioSource>(this));
    return &device;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (AudioDevice* d = VoiceDevice()) d->SetVolume(VoiceFromId(voiceId_), volume_);
}

void AudioSource::SetPitch(float p) {
    pitch_ = std::clamp(p, 0.0f, kMaxPitch);
    if (AudioDevice* d = VoiceDevice()) d->SetPitch(VoiceFromId(voiceId_), pitch_);
}

void AudioSource::Play() {
    if (clip.IsEmpty()) return;
    AudioDevice* d = EnsureVoice();
    if (!d) return;
    AudioVoice voice = VoiceFromId(voiceId_);
    if (!(d->Clip(voice) == clip)) d->SetClip(voice, clip);
    d->SetLoop(voice, loop);
    d->Play(voice);
}

void AudioSource::Stop() {
    if (AudioDevice* d = VoiceDevice()) d->Stop(VoiceFromId(voiceId_));
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = VoiceDevice();
    return d && d->IsPlaying(VoiceFromId(voiceId_));
}

void AudioSource::PlayOneShot(const AudioClip& c, float volumeScale) {
    if (c.IsEmpty()) return;
    AudioSystem* system = SystemOf(*this);
    if (!system || !EnsureVoice()) return;
    system->PlayOneShot(VoiceFromId(voiceId_), c, volumeScale);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace eng
