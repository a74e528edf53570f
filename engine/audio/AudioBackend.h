#pragma once
// Which output an AudioDevice asks for and which one it got.

namespace eng {

/// What the caller wants from the output.
enum class AudioOutputRequest {
    Automatic,  ///< the system's default device, else a null/offline output, else silence
    Offline,    ///< an offline (loopback) mixer that advances only with Update/Render: deterministic, no card
    Silent,     ///< no mixer at all: every call only updates bookkeeping
};

/// What the device actually runs on.
enum class AudioBackend {
    Device,      ///< a real output device
    NullOutput,  ///< the mixer's "No Output" device: mixes in real time, plays nowhere
    Offline,     ///< a loopback mixer rendered by Update/Render
    Silent,      ///< no mixer: playback is simulated with a clock advanced by Update
};

/// Lower-case name of a backend, for logs and reports.
constexpr const char* AudioBackendName(AudioBackend backend) {
    switch (backend) {
        case AudioBackend::Device:
            return "device";
        case AudioBackend::NullOutput:
            return "null output";
        case AudioBackend::Offline:
            return "offline";
        case AudioBackend::Silent:
            return "silent";
    }
    return "?";
}

}  // namespace eng
