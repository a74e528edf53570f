#pragma once
// How the app wants its engine made: the command line's engine-facing options and the parsed script.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ScriptEvent.h"

namespace eng {

struct AppConfig {
    /// No window, no GL, no sound device; input comes only from the script.
    bool headless = false;
    int width = 1280;
    int height = 720;
    /// Settings, saves and screenshots go here.
    std::string dataDir = "./data";
    uint64_t seed = 0;
    /// Seconds per frame; unset means 1/60 headless and measured real time in a window.
    std::optional<double> fixedDt;
    /// Scripted input; no script runner is installed when empty.
    std::vector<ScriptEvent> script;
    /// Reports written by the script list every root object.
    bool reportObjects = false;
    /// Measure each frame's wall-clock work and add the summary (frameTimes) to reports. Off by
    /// default: timings differ run to run, and reports are meant to be identical for the same input.
    bool frameTimes = false;
};

}  // namespace eng
