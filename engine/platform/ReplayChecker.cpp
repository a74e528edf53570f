/*
 * Compares the run with its recorded checkpoints through a cursor that moves forward only, at most
 * one comparison per frame, and does nothing more once a failure message is set.
 */
#include "engine/platform/ReplayChecker.h"

#include "engine_api/Engine.h"

namespace eng {

void ReplayChecker::EndFrame(Engine& engine) {
    if (!failure_.empty()) return;
    const int64_t frame = engine.time().frameCount();
    while (next_ < expected_.size() && expected_[next_].frame < frame) ++next_;  // not reached (a cut run)
    if (next_ >= expected_.size() || expected_[next_].frame != frame) return;
    StateCheckpoint now = StateHash::Take(engine);
    std::string difference = StateHash::FirstDifference(engine, expected_[next_], now);
    // Moves on whatever the outcome, so no checkpoint is compared twice.
    ++next_;
    if (difference.empty()) {
        ++matched_;
        return;
    }
    failure_ = "the replay differs from the recording at frame " + std::to_string(frame) + ": " + difference;
    engine.Quit();
}

}  // namespace eng
