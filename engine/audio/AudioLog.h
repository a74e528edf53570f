#pragma once
// Where the audio layer reports what it chose and what went wrong with bad content.

#include <functional>
#include <string>

namespace eng {

/// Receives one line of audio diagnostics (no trailing newline).
using AudioLogFn = std::function<void(const std::string&)>;

/// Writes one line to standard error with an "[audio]" prefix.
void LogAudioToStderr(const std::string& line);

/// Sends `line` to `log`, or to standard error when `log` is empty.
inline void AudioLog(const AudioLogFn& log, const std::string& line) {
    if (log) {
        log(line);
    } else {
        LogAudioToStderr(line);
    }
}

}  // namespace eng
