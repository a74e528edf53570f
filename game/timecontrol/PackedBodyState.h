#pragma once
// One body's pose and velocities in 32 bytes: position in fixed point (1/4096 unit, about a tenth of a
// millimetre, within half a million units of the origin), rotation as its three smallest components
// in 16 bits each (about 1/50,000 of a turn), velocities as half floats (three significant digits),
// plus the body's kind and whether it was asleep. Exact enough that a replayed picture cannot be told
// from the recorded one; equal packings mean the body did not visibly move.

#include <cstdint>

#include "engine_api/Math.h"
#include "engine_api/Physics.h"

namespace game {

struct PackedBodyState {
    int32_t px = 0, py = 0, pz = 0;
    int16_t q[3] = {0, 0, 0};
    uint16_t v[3] = {0, 0, 0};
    uint16_t w[3] = {0, 0, 0};
    /// Bits 0-1: the dropped (largest) rotation component; bit 2: asleep; bits 3-4: BodyKind.
    uint8_t bits = 0;
    uint8_t spare = 0;
    bool operator==(const PackedBodyState&) const = default;

    /// Packs a state (positions beyond the range are clamped to its edge).
    static PackedBodyState Pack(const eng::BodyState& s);
    eng::Vector3 position() const;
    eng::Quaternion rotation() const;
    eng::Vector3 velocity() const;
    eng::Vector3 angularVelocity() const;
    bool sleeping() const { return (bits & 4) != 0; }
    eng::BodyKind kind() const { return static_cast<eng::BodyKind>((bits >> 3) & 3); }
};
static_assert(sizeof(PackedBodyState) == 32);

/// IEEE half-precision conversions (round to nearest; overflow becomes infinity, NaN stays NaN).
uint16_t FloatToHalf(float f);
float HalfToFloat(uint16_t h);

}  // namespace game
