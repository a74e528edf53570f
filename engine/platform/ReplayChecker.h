#pragma once
// Checks a replay against its recording: at the end of every frame that has a recorded checkpoint it
// takes the scene's state and, at the first one that differs, keeps a message naming the frame and
// the first object that differs and asks the engine to quit.

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/StateHash.h"

namespace eng {

class ReplayChecker : public EngineSystem {
  public:
    /// `expected` in rising frame order.
    explicit ReplayChecker(std::vector<StateCheckpoint> expected) : expected_(std::move(expected)) {}
    void EndFrame(Engine& engine) override;
    /// Empty while every checkpoint so far matched.
    const std::string& failure() const { return failure_; }
    /// Checkpoints compared and found equal so far.
    size_t matched() const { return matched_; }
    /// Checkpoints in the recording.
    size_t total() const { return expected_.size(); }

  private:
    std::vector<StateCheckpoint> expected_;
    size_t next_ = 0, matched_ = 0;
    std::string failure_;
};

}  // namespace eng
