/*
 * Generates pseudo-random numbers from four 32-bit state words that the seed alone determines, so
 * the same seed and the same calls repeat the same results. The ranges and shapes all draw through
 * NextU32, which advances the shared state. The sphere and circle methods retry until a point
 * fits, so they use a varying number of draws.
 */
#include "engine_api/Random.h"

#include <cmath>

namespace eng {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a), s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b), s_[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would stay zero for good, since NextU32 only shifts, rotates and xors the
    // words.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Random::Range(float min, float max) {
    // 24 random bits mapped onto [0, 1] with both ends reachable.
    float t = static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

// The upper bound is exclusive: Range(-2, 3) has span 5 and gives -2 to 2. An empty or reversed
// range returns min without using a draw.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU32() % span));
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float m = p.Magnitude();
        // Points close to the centre are rejected, because dividing by a tiny length gives a poor
        // direction.
        if (m > 1e-3f) return p / m;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace eng
