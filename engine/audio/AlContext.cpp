/*
 * Opens an OpenAL device with a context on it and closes both on destruction. An Automatic request
 * tries the default device, then the null output, then the loopback mixer, while an Offline
 * request goes straight to loopback. The object owns both handles from construction on and makes
 * its context current at once.
 */
#include "engine/audio/AlContext.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace eng {
namespace {

// Takes over the device: if no context can be made the device is closed here, so a caller that
// gets null has nothing to release. A null device simply gives null.
ALCcontext* MakeContext(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) alcCloseDevice(device);
    return context;
}

}  // namespace

std::unique_ptr<AlContext> AlContext::Open(AudioOutputRequest request, int offlineSampleRate,
                                           const AudioLogFn& log) {
    if (request == AudioOutputRequest::Silent) return nullptr;

    if (request == AudioOutputRequest::Automatic) {
        if (ALCdevice* device = alcOpenDevice(nullptr)) {
            if (ALCcontext* context = MakeContext(device, nullptr)) {
                ALCint rate = 0;
                alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
                return std::unique_ptr<AlContext>(new AlContext(device, context, AudioBackend::Device, rate));
            }
        }
        // The mixer's own null output, present when its null backend is enabled.
        if (ALCdevice* device = alcOpenDevice("No Output")) {
            if (ALCcontext* context = MakeContext(device, nullptr)) {
                ALCint rate = 0;
                alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
                return std::unique_ptr<AlContext>(
                    new AlContext(device, context, AudioBackend::NullOutput, rate));
            }
        }
    }

    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        AudioLog(log, "the mixer offers no loopback output");
        return nullptr;
    }
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !render) return nullptr;
    // Key and value pairs, ended by the 0. Stereo and float must match the buffer Render writes,
    // which holds 2 × frames floats.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 offlineSampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCdevice* device = openLoopback(nullptr);
    ALCcontext* context = MakeContext(device, attributes);
    if (!context) return nullptr;
    auto result =
        std::unique_ptr<AlContext>(new AlContext(device, context, AudioBackend::Offline, offlineSampleRate));
    // Stored under a neutral function type, so the header does not need the extension's types;
    // Render must cast it back to the exact type before calling.
    result->render_ = reinterpret_cast<void (*)()>(render);
    return result;
}

AlContext::AlContext(ALCdevice* device, ALCcontext* context, AudioBackend backend, int sampleRate)
    : device_(device), context_(context), backend_(backend), sampleRate_(sampleRate) {
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    name_ = name ? name : "";
    Bind();
}

AlContext::~AlContext() {
    // The order matters: a context should not be current when it is destroyed, and a device can be
    // closed only once its contexts are gone.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AlContext::Bind() const {
    // Skips the switch when the context is already current, so calling this before each group of
    // AL calls stays cheap.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

bool AlContext::Render(float* out, int frames) const {
    // The pointer is set only on the loopback path, so the other backends return false here and
    // leave `out` untouched.
    if (!render_ || frames <= 0) return false;
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_)(device_, out, frames);
    return true;
}

}  // namespace eng
