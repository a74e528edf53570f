#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/audio/AudioVoiceId.h"
#include "engine/core/EngineAccess.h"
#include "engine_api/Engine.h"

namespace eng {

AudioSystem::AudioSystem(AudioDeviceOptions options)
    : device_(std::make_shared<AudioDevice>(std::move(options))) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::silent() const {
    return device_->IsSilent();
}

float AudioSystem::masterVolume() const {
    return device_->MasterVolume();
}

void AudioSystem::SetMasterVolume(float v) {
    device_->SetMasterVolume(v);
}

void AudioSystem::Track(AudioVoice voice, Ref<AudioSource> source) {
    tracked_.push_back({voice, std::move(source)});
}

void AudioSystem::PlayOneShot(AudioVoice voice, const AudioClip& clip, float volumeScale) {
    if (clip.IsEmpty() || !device_->IsValid(voice)) return;
    device_->PlayOneShot(voice, clip, volumeScale);
    ++oneShotsPlayed_;
}

void AudioSystem::EndFrame(Engine& engine) {
    // A source normally frees its voice in its destructor; this also covers a voice whose source went
    // away without reaching the device, and drops the bookkeeping of freed ones.
    std::erase_if(tracked_, [this](const Tracked& t) {
        AudioSource* s = t.source.get();
        if (!s || VoiceFromId(EngineAccess::VoiceId(*s)) != t.voice) {
            device_->DestroyVoice(t.voice);
            return true;
        }
        if (!device_->IsValid(t.voice)) return true;
        if (device_->Loop(t.voice) != s->loop) device_->SetLoop(t.voice, s->loop);
        return false;
    });
    device_->Update(engine.time().unscaledDeltaTime());
}

}  // namespace eng
