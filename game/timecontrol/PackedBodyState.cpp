/*
 * Squeezes a physics body's pose and velocities into a small fixed-size record and unpacks it
 * again with some loss. Pack clamps positions into fixed point, drops the largest quaternion
 * component and sends velocities through FloatToHalf; the accessors undo this, and rotation()
 * works the dropped component out again from unit length. Both directions share the scale
 * constants and the layout of bits, so a change on one side needs its match on the other.
 * RewindBuffer compares packed records to decide whether a body changed, so the rounding here also
 * sets how small a motion gets recorded.
 */
#include "game/timecontrol/PackedBodyState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game {

namespace {

constexpr float kPositionScale = 4096.0f;
// The three smallest components of a unit quaternion lie within +-1/sqrt(2).
constexpr float kRotationScale = 32767.0f * 1.41421356f;

// NaN becomes 0 and infinities land on the edge, so the cast to int32_t stays in range. A
// coordinate of 1.5 gives 6144.
int32_t PackCoordinate(float c) {
    double s = std::round(static_cast<double>(c) * kPositionScale);
    if (!(s == s)) return 0;
    return static_cast<int32_t>(std::clamp(s, -2147483647.0, 2147483647.0));
}

}  // namespace

uint16_t FloatToHalf(float f) {
    uint32_t x;
    std::memcpy(&x, &f, 4);
    uint32_t sign = (x >> 16) & 0x8000u;
    uint32_t exp = (x >> 23) & 0xffu;
    uint32_t mant = x & 0x7fffffu;
    if (exp == 0xff) return static_cast<uint16_t>(sign | 0x7c00u | (mant ? 0x200u : 0));
    int e = static_cast<int>(exp) - 127 + 15;
    if (e >= 31) return static_cast<uint16_t>(sign | 0x7c00u);
    if (e <= 0) {
        if (e < -10) return static_cast<uint16_t>(sign);
        mant |= 0x800000u;
        // For 2^-24, e is -9 and shift is 23, so half becomes 1, the smallest half above zero.
        uint32_t shift = static_cast<uint32_t>(14 - e);
        uint32_t half = mant >> shift;
        uint32_t rest = mant & ((1u << shift) - 1);
        uint32_t mid = 1u << (shift - 1);
        if (rest > mid || (rest == mid && (half & 1))) ++half;
        return static_cast<uint16_t>(sign | half);
    }
    uint32_t half = (static_cast<uint32_t>(e) << 10) | (mant >> 13);
    uint32_t rest = mant & 0x1fffu;
    // A tie goes to the even neighbour: 65520 lies midway above 0x7bff (65504), which is odd, so
    // it rounds up to 0x7c00, infinity.
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1))) ++half;  // may carry into the exponent: fine
    return static_cast<uint16_t>(sign | half);
}

float HalfToFloat(uint16_t h) {
    uint32_t sign = static_cast<uint32_t>(h & 0x8000u) << 16;
    uint32_t exp = (h >> 10) & 0x1fu;
    uint32_t mant = h & 0x3ffu;
    uint32_t x;
    if (exp == 0) {
        if (mant == 0) {
            x = sign;
        } else {
            // Shifts until the leading bit reaches bit 10: h = 1 takes ten shifts, e ends at 9 and
            // the exponent field is 103, giving 2^-24.
            int e = -1;
            do {
                ++e;
                mant <<= 1;
            } while ((mant & 0x400u) == 0);
            x = sign | (static_cast<uint32_t>(127 - 15 - e) << 23) | ((mant & 0x3ffu) << 13);
        }
    } else if (exp == 31) {
        x = sign | 0x7f800000u | (mant << 13);
    } else {
        x = sign | ((exp + 127 - 15) << 23) | (mant << 13);
    }
    float f;
    std::memcpy(&f, &x, 4);
    return f;
}

PackedBodyState PackedBodyState::Pack(const eng::BodyState& s) {
    PackedBodyState p;
    p.px = PackCoordinate(s.position.x);
    p.py = PackCoordinate(s.position.y);
    p.pz = PackCoordinate(s.position.z);
    eng::Quaternion r = s.rotation.Normalized();
    float c[4] = {r.x, r.y, r.z, r.w};
    int largest = 0;
    for (int i = 1; i < 4; ++i)
        if (std::fabs(c[i]) > std::fabs(c[largest])) largest = i;
    // q and -q are the same turn: keep the dropped component positive.
    float sign = c[largest] < 0 ? -1.0f : 1.0f;
    for (int i = 0, k = 0; i < 4; ++i) {
        if (i == largest) continue;
        float v = std::clamp(c[i] * sign * kRotationScale, -32767.0f, 32767.0f);
        p.q[k++] = static_cast<int16_t>(std::lround(v));
    }
    const float vs[3] = {s.velocity.x, s.velocity.y, s.velocity.z};
    const float ws[3] = {s.angularVelocity.x, s.angularVelocity.y, s.angularVelocity.z};
    for (int i = 0; i < 3; ++i) {
        p.v[i] = FloatToHalf(vs[i]);
        p.w[i] = FloatToHalf(ws[i]);
    }
    p.bits = static_cast<uint8_t>(largest | (s.sleeping ? 4 : 0) | (static_cast<int>(s.kind) << 3));
    return p;
}

eng::Vector3 PackedBodyState::position() const {
    return {static_cast<float>(px / static_cast<double>(kPositionScale)),
            static_cast<float>(py / static_cast<double>(kPositionScale)),
            static_cast<float>(pz / static_cast<double>(kPositionScale))};
}

eng::Quaternion PackedBodyState::rotation() const {
    int largest = bits & 3;
    float c[4];
    float sum = 0;
    for (int i = 0, k = 0; i < 4; ++i) {
        if (i == largest) continue;
        c[i] = q[k++] / kRotationScale;
        sum += c[i] * c[i];
    }
    // Four components of 0.5 pack as 23170 each; sum comes back near 0.75 and the root near 0.5.
    // The positive root fits because Pack made this component positive.
    c[largest] = std::sqrt(std::max(0.0f, 1.0f - sum));
    return eng::Quaternion(c[0], c[1], c[2], c[3]).Normalized();
}

eng::Vector3 PackedBodyState::velocity() const {
    return {HalfToFloat(v[0]), HalfToFloat(v[1]), HalfToFloat(v[2])};
}

eng::Vector3 PackedBodyState::angularVelocity() const {
    return {HalfToFloat(w[0]), HalfToFloat(w[1]), HalfToFloat(w[2])};
}

}  // namespace game
