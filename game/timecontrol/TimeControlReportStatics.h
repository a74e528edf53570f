#pragma once
// Report values of the rewind recorder and the instant replay: whether either runs, and the buffer's
// recorded bytes and span. (The recording's cost per frame is a wall-clock figure that differs run to run: it
// shows on the statistics overlay and in the benchmark, not in the report, whose values replays
// compare.)

#include "engine_api/Engine.h"

namespace game {

/// Adds "isRewinding", "isReplaying", "rewindBytes", "rewindSeconds" to the report.
void RegisterTimeControlReportStatics(eng::Engine& engine);

}  // namespace game
