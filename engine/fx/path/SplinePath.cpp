// Centripetal Catmull-Rom curve through the waypoints, with an arc-length table for distance units.
// Centripetal knots keep the curve free of loops and cusps where waypoints are unevenly spaced.

#include "engine_api/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

constexpr int kSamples = 32;  // arc-length samples per segment
// Keeps coincident waypoints from producing equal knots, which would divide by zero in Segment.
constexpr float kMinKnot = 1e-4f;

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

float Knot(Vector3 a, Vector3 b) {
    // Knot spacing is the square root of the distance: waypoints 4 and 9 units apart get spacings
    // of 2 and 3.
    return std::max(std::sqrt(Vector3::Distance(a, b)), kMinKnot);
}

/// Point at u in [0, 1] of the centripetal segment p1 -> p2 (Barry-Goldman pyramid).
Vector3 Segment(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    // Three rounds of linear blends reduce four points to one. The result is p1 at u = 0 and p2 at
    // u = 1; p0 and p3 only shape the bend.
    float t0 = 0, t1 = t0 + Knot(p0, p1), t2 = t1 + Knot(p1, p2), t3 = t2 + Knot(p2, p3);
    float t = t1 + (t2 - t1) * u;
    Vector3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    Vector3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    Vector3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    Vector3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    Vector3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

}  // namespace

// Rebuilds when the waypoints, the looped flag or the object's matrix differ from the cached
// copies, so edits need no explicit notice. The reference points at the member cache, and a later
// rebuild overwrites what it shows.
const SplinePath::Cache& SplinePath::Tables() const {
    Matrix4x4 toWorld = gameObject().localToWorldMatrix();
    if (cacheValid_ && cache_.looped == looped && cache_.points == waypoints &&
        SameMatrix(cache_.toWorld, toWorld))
        return cache_;
    cache_.points = waypoints;
    cache_.looped = looped;
    cache_.toWorld = toWorld;
    cache_.world.clear();
    // The world points must be complete before the sampling below, since PointAt reads them.
    for (Vector3 p : waypoints) cache_.world.push_back(toWorld.MultiplyPoint(p));
    cacheValid_ = true;
    int segs = SegmentCount();
    // Three segments give 97 entries. Without segments a single zero remains, so arc.back() is
    // valid.
    cache_.arc.assign(static_cast<size_t>(segs) * kSamples + 1, 0.0f);
    Vector3 prev = segs > 0 ? PointAt(0) : Vector3{};
    for (int k = 1; k <= segs * kSamples; ++k) {
        Vector3 p = PointAt(static_cast<float>(k) / kSamples);
        // Adds up straight chords, so the length is a close approximation of the curve's. On a
        // loop the last sample wraps to the first waypoint and closes the circuit.
        cache_.arc[k] = cache_.arc[k - 1] + Vector3::Distance(prev, p);
        prev = p;
    }
    return cache_;
}

int SplinePath::SegmentCount() const {
    int n = static_cast<int>(waypoints.size());
    if (n < 2) return 0;
    // A loop has one more segment, from the last waypoint back to the first.
    return looped ? n : n - 1;
}

float SplinePath::MaxPosition(PathUnits units) const {
    int segs = SegmentCount();
    if (segs == 0) return 0;
    switch (units) {
        case PathUnits::PathUnits:
            return static_cast<float>(segs);
        case PathUnits::Distance:
            return PathLength();
        case PathUnits::Normalized:
            return 1;
    }
    return 0;
}

float SplinePath::PathLength() const {
    const Cache& c = Tables();
    return c.arc.empty() ? 0 : c.arc.back();
}

float SplinePath::Standardize(float p) const {
    float max = static_cast<float>(SegmentCount());
    // A path without segments, a NaN or an infinity maps to 0.
    if (max <= 0 || !std::isfinite(p)) return 0;
    if (looped) {
        p = std::fmod(p, max);
        // On a loop of four segments, -0.5 becomes 3.5.
        if (p < 0) p += max;
        return p;
    }
    return std::clamp(p, 0.0f, max);
}

// Expects the cache's world points to be current (called from Tables() or after it).
Vector3 SplinePath::PointAt(float p) const {
    const std::vector<Vector3>& w = cache_.world;
    int n = static_cast<int>(w.size());
    if (n == 0) return gameObject().position();
    if (n == 1) return w[0];
    int segs = SegmentCount();
    p = Standardize(p);
    // At the very end of an open path p equals segs; the cap selects the last segment with u = 1
    // instead of one past it.
    int i = std::min(static_cast<int>(std::floor(p)), segs - 1);
    float u = p - static_cast<float>(i);
    auto at = [&](int k) -> Vector3 {
        // The double modulo handles negative indices: with four waypoints, -1 becomes 3.
        if (looped) return w[((k % n) + n) % n];
        // An open path has no neighbour beyond its ends, so the next point is mirrored through the
        // end point.
        if (k < 0) return w[0] * 2.0f - w[1];
        if (k >= n) return w[n - 1] * 2.0f - w[n - 2];
        return w[k];
    };
    return Segment(at(i - 1), at(i), at(i + 1), at(i + 2), u);
}

float SplinePath::ToPathUnits(float pos, PathUnits units) const {
    int segs = SegmentCount();
    if (segs == 0) return 0;
    if (units == PathUnits::PathUnits) return Standardize(pos);
    const Cache& c = Tables();
    float length = c.arc.back();
    float d = units == PathUnits::Normalized ? pos * length : pos;
    // A length of 0, as when all waypoints coincide, would break the wrap and the lookup.
    if (!std::isfinite(d) || length <= 0) return 0;
    if (looped) {
        d = std::fmod(d, length);
        if (d < 0) d += length;
    } else {
        d = std::clamp(d, 0.0f, length);
    }
    auto it = std::upper_bound(c.arc.begin(), c.arc.end(), d);
    // No entry lies above d, so d is the full length and the answer is the end of the path.
    if (it == c.arc.end()) return static_cast<float>(segs);
    size_t k = static_cast<size_t>(it - c.arc.begin());  // arc[k - 1] <= d < arc[k]
    if (k == 0) return 0;
    float a = c.arc[k - 1], b = c.arc[k];
    float f = b > a ? (d - a) / (b - a) : 0;
    // Table steps become segments: k = 17 with f = 0.5 gives 16.5 / 32, about 0.516 of the first
    // segment.
    return (static_cast<float>(k - 1) + f) / kSamples;
}

float SplinePath::FromPathUnits(float p, PathUnits units) const {
    p = Standardize(p);
    if (units == PathUnits::PathUnits) return p;
    const Cache& c = Tables();
    if (c.arc.size() < 2) return 0;
    float s = p * kSamples;
    // Keeps k + 1 inside the table: at the end of three segments s is 96, k is 95 and the
    // interpolation reaches entry 96.
    size_t k = std::min(static_cast<size_t>(s), c.arc.size() - 2);
    float d = c.arc[k] + (c.arc[k + 1] - c.arc[k]) * (s - static_cast<float>(k));
    if (units == PathUnits::Distance) return d;
    float length = c.arc.back();
    return length > 0 ? d / length : 0;
}

Vector3 SplinePath::EvaluatePosition(float pos, PathUnits units) const {
    // Needed because PointAt does not check the cache and ToPathUnits can return without
    // refreshing it.
    Tables();
    return PointAt(ToPathUnits(pos, units));
}

Vector3 SplinePath::EvaluateTangent(float pos, PathUnits units) const {
    Tables();
    float p = ToPathUnits(pos, units);
    float max = static_cast<float>(SegmentCount());
    constexpr float h = 1e-3f;
    // The direction comes from two points just before and after p. At the ends of an open path one
    // of them is clamped onto the end; on a loop PointAt wraps them.
    float a = p - h, b = p + h;
    if (!looped) {
        a = std::max(a, 0.0f);
        b = std::min(b, max);
    }
    Vector3 d = (PointAt(b) - PointAt(a)).Normalized();
    // Coincident points give no direction, so the object's forward axis stands in.
    if (d.SqrMagnitude() == 0) return gameObject().forward();
    return d;
}

Quaternion SplinePath::EvaluateOrientation(float pos, PathUnits units, Vector3 up) const {
    return Quaternion::LookRotation(EvaluateTangent(pos, units), up);
}

float SplinePath::ConvertUnits(float pos, PathUnits from, PathUnits to) const {
    // Goes through path units, so each unit needs just one conversion each way.
    return FromPathUnits(ToPathUnits(pos, from), to);
}

float SplinePath::FindClosestPosition(Vector3 worldPoint, PathUnits units) const {
    Tables();
    int segs = SegmentCount();
    if (segs == 0) return 0;
    constexpr int kSteps = 64;
    float best = 0, bestD = INFINITY;
    // Tests 64 steps per segment, so the answer is exact to the step, not to the curve. On a loop
    // the last sample repeats the first, and the strict comparison keeps position 0.
    for (int k = 0; k <= segs * kSteps; ++k) {
        float p = static_cast<float>(k) / kSteps;
        float d = (PointAt(p) - worldPoint).SqrMagnitude();
        if (d < bestD) bestD = d, best = p;
    }
    return FromPathUnits(best, units);
}

}  // namespace eng
