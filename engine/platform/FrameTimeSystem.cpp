#include "engine/platform/FrameTimeSystem.h"

#include <algorithm>

namespace eng {

void FrameTimeSystem::EndFrame(Engine&) {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    ++frames_;
    totalMs_ += ms;
    worstMs_ = std::max(worstMs_, ms);
    ++histogram_[std::min(kBuckets - 1, static_cast<int>(ms / kBucketMs))];
}

FrameTimeSummary FrameTimeSystem::Summary() const {
    FrameTimeSummary s;
    if (frames_ == 0) return s;
    s.frames = frames_;
    s.meanMs = totalMs_ / static_cast<double>(frames_);
    s.worstMs = worstMs_;
    // The upper edge of the bucket holding the frame at the 99th percentile (never above the worst).
    const int64_t rank = (frames_ * 99 + 99) / 100;
    int64_t seen = 0;
    for (int i = 0; i < kBuckets; ++i) {
        seen += histogram_[i];
        if (seen >= rank) {
            s.p99Ms = std::min(worstMs_, (i + 1) * kBucketMs);
            break;
        }
    }
    return s;
}

}  // namespace eng
