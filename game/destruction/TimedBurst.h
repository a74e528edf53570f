#pragma once
// A prop that bursts on a schedule: from its first frame in the scene it waits, detonates, waits
// again..., creating the rocket detonation at its own position (the first one a little offset), then
// removes itself and gives its place back to the placement count. Present and SmartPhone are the two
// props built on it; they differ only in their schedule.

#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Math.h"

namespace game {

/// One step of a burst schedule: a wait in game seconds, drawn in [minWait, maxWait] (no random draw
/// when they are equal), then `detonations` detonations at once.
struct BurstStep {
    float minWait = 0, maxWait = 0;
    int detonations = 1;
};

class TimedBurst : public eng::Component {
  public:
    /// The steps, in order; an empty schedule only removes the prop on its first frame.
    std::vector<BurstStep> schedule;
    /// Added to the prop's position for the first detonation (world units).
    eng::Vector3 firstOffset;

    /// Finds the detonation template (a warning when it is missing: the schedule then runs without
    /// creating anything) and starts the schedule as the sequence "StartDeath".
    void Start() override;
    /// Detonations made so far (counted also when the template is missing).
    int detonationCount() const { return count_; }

  protected:
    /// Names the prop in warnings; set by the prop's constructor.
    std::string kind_ = "TimedBurst";

  private:
    eng::Coroutine StartDeath();
    void Detonate(eng::Vector3 at);
    eng::SceneObject detonate_;
    int count_ = 0;
};

}  // namespace game
