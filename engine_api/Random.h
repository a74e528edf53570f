#pragma once
// The engine's one seeded random generator (xoshiro128**), identical on every platform for a seed.

#include <cstdint>

#include "engine_api/Math.h"

namespace eng {

/// One per engine (Engine::random(), seeded by --seed); not thread-safe.
class Random {
  public:
    /// A generator at the start of the sequence for `seed`.
    explicit Random(uint64_t seed = 0) { InitState(seed); }
    /// Restarts the sequence for `seed`.
    void InitState(uint64_t seed);
    /// Uniform 32-bit value.
    uint32_t NextU32();
    /// Float in [min, max], both ends included; the arguments may come in either order.
    float Range(float min, float max);
    /// Integer in [min, max): max excluded; returns min (drawing nothing) when max <= min.
    int Range(int min, int max);
    /// Float in [0, 1], both ends included.
    float value() { return Range(0.0f, 1.0f); }
    /// Uniform point inside the unit sphere (surface included).
    Vector3 insideUnitSphere();
    /// Uniform point on the unit sphere.
    Vector3 onUnitSphere();
    /// Uniform point inside the unit circle (edge included).
    Vector2 insideUnitCircle();

  private:
    uint32_t s_[4] = {};
};

}  // namespace eng
