#pragma once
// A short measurement of this machine's physics speed: how many awake, touching cubes one step can
// solve in a given time. Runs in a private world of its own, so it never disturbs a scene.

#include "engine/physics/PhysicsTypes.h"

namespace eng::phys {

/// Steps a settling block of cubes (columns side by side, every body awake) at `fixedStep` seconds and
/// `solverIterations` passes under `gravity`, and returns the body count whose step cost fits in
/// `frameSeconds`, scaled from the measured cost per body. 0 when a value is not positive.
int MeasureBodyBudget(Vector3 gravity, float fixedStep, int solverIterations, float frameSeconds);

}  // namespace eng::phys
