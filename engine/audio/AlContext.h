#pragma once
// Owns one OpenAL device and context chosen by the fallback order of AudioOutputRequest.

#include <AL/alc.h>

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioLog.h"

namespace eng {

class AlContext {
  public:
    /// Opens an output as `request` asks; null when every option failed (the caller then runs silent).
    static std::unique_ptr<AlContext> Open(AudioOutputRequest request, int offlineSampleRate,
                                           const AudioLogFn& log);
    ~AlContext();
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;

    /// Makes this context current for the AL calls that follow (several devices may exist in one process).
    void Bind() const;
    AudioBackend Backend() const { return backend_; }
    /// The device's name as the mixer reports it.
    const std::string& Name() const { return name_; }
    /// Output frames per second.
    int SampleRate() const { return sampleRate_; }
    /// Mixes `frames` stereo float frames into `out` (2 × frames floats); false unless the backend is
    /// Offline.
    bool Render(float* out, int frames) const;

  private:
    AlContext(ALCdevice* device, ALCcontext* context, AudioBackend backend, int sampleRate);
    ALCdevice* device_;
    ALCcontext* context_;
    AudioBackend backend_;
    int sampleRate_;
    std::string name_;
    void (*render_)() = nullptr;  // alcRenderSamplesSOFT for an offline device
};

}  // namespace eng
