#pragma once
// Plays back a recording's screen resizes in a headless replay: from each recorded frame on, the
// input (the interface's layout) and the graphics (the camera's view) take the recorded size. A
// windowed replay keeps its own window's size. Add it after the input system.

#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/EngineSystem.h"

namespace eng {

class ReplayScreen : public EngineSystem {
  public:
    /// Width and height by the frame they start on.
    explicit ReplayScreen(std::map<int64_t, std::pair<int, int>> sizes) : sizes_(std::move(sizes)) {}
    void BeginFrame(Engine& engine) override;

  private:
    std::map<int64_t, std::pair<int, int>> sizes_;
};

}  // namespace eng
