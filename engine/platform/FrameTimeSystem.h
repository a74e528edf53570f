#pragma once
// Measures how long each frame's work takes (wall clock, from the start of the frame to the end of its
// rendering) and keeps a summary for the run report: mean, 99th percentile and worst.

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/core/EngineSystem.h"

namespace eng {

struct FrameTimeSummary {
    int64_t frames = 0;
    double meanMs = 0, p99Ms = 0, worstMs = 0;
};

class FrameTimeSystem : public EngineSystem {
  public:
    void BeginFrame(Engine&) override { start_ = Clock::now(); }
    void EndFrame(Engine&) override;
    /// The frames measured so far; all zero before the first frame ends.
    FrameTimeSummary Summary() const;

  private:
    using Clock = std::chrono::steady_clock;
    // Fixed memory however long the run: 0.1 ms buckets up to a second, longer frames in the last.
    static constexpr double kBucketMs = 0.1;
    static constexpr int kBuckets = 10000;
    std::array<uint32_t, kBuckets> histogram_{};
    Clock::time_point start_{};
    int64_t frames_ = 0;
    double totalMs_ = 0, worstMs_ = 0;
};

}  // namespace eng
