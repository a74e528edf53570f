#pragma once
// Report values of the rewind recorder and the instant replay: whether either runs, and the buffer's
// memory, span and recording cost.

#include "engine_api/Engine.h"

namespace game {

/// Adds "isRewinding", "isReplaying", "rewindBytes", "rewindSeconds", "rewindRecordMs" to the report.
void RegisterTimeControlReportStatics(eng::Engine& engine);

}  // namespace game
