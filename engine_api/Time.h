#pragma once
// The engine's clocks. Game time advances by the unscaled frame time multiplied by the time scale;
// a scale of 0 freezes game time and physics while real time keeps running.

#include <cstdint>

namespace eng {

/// One per engine (Engine::time()); read anywhere, changed through the setters below.
class Time {
  public:
    /// Game seconds of this frame (the fixed step inside FixedUpdate).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    /// Real seconds of this frame, independent of the time scale.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Game clock in seconds since start.
    double time() const { return time_; }
    /// Unscaled clock in seconds since start (advanced once per frame).
    double unscaledTime() const { return unscaledTime_; }
    /// Real seconds since start; with a fixed frame time this equals unscaledTime.
    double realtimeSinceStartup() const { return unscaledTime_; }
    /// Multiplier from real to game time (1 by default, 0 pauses game time and physics).
    float timeScale() const { return timeScale_; }
    /// Sets the time scale; negative values are clamped to 0.
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    /// Game seconds of one physics step.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    /// Sets the physics step; values at or below 0 are ignored.
    void SetFixedDeltaTime(float s) {
        if (s > 0) fixedDeltaTime_ = s;
    }
    /// Frames started since start (0 before the first frame, 1 during the first).
    int64_t frameCount() const { return frameCount_; }
    /// Largest game-time step a single frame may take (slow frames are clamped to it).
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    /// True during FixedUpdate and the physics step (deltaTime then reads the fixed step).
    bool inFixedStep() const { return inFixedStep_; }

  private:
    // Engine bookkeeping: the frame loop advances the clocks.
    friend class Engine;
    void BeginFrame(double unscaledDt) {
        ++frameCount_;
        unscaledDeltaTime_ = static_cast<float>(unscaledDt);
        unscaledTime_ += unscaledDt;
        double capped = unscaledDt > maximumDeltaTime_ ? maximumDeltaTime_ : unscaledDt;
        deltaTime_ = static_cast<float>(capped * timeScale_);
        time_ += capped * timeScale_;
    }
    void SetInFixedStep(bool on) { inFixedStep_ = on; }

    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    float timeScale_ = 1, fixedDeltaTime_ = 0.02f, maximumDeltaTime_ = 1.0f / 3.0f;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace eng
