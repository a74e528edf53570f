/*
 * Prints audio diagnostics to standard error, adding the newline that callers omit.
 */
#include "engine/audio/AudioLog.h"

#include <cstdio>

namespace eng {

void LogAudioToStderr(const std::string& line) {
    std::fprintf(stderr, "[audio] %s\n", line.c_str());
}

}  // namespace eng
