/*
 * Begin draws the random knots, OffsetAt turns progress into an offset between two of them, and
 * Shift adds a change to the target. shown_ holds the offset now sitting on the target, and it
 * must follow each Shift, because Stop subtracts exactly that much.
 */
#include "engine/fx/tween/ShakeTrack.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"

namespace eng::tween_detail {

void ShakeTrack::Begin(Engine& engine) {
    // One knot per direction change, the first and last at rest.
    int segments = std::max(2, static_cast<int>(std::ceil(vibrato_ * duration_)));
    // All knots start at zero and the loop skips both ends. A vibrato of 10 over 0.5 s gives 5
    // segments and 6 knots.
    knots_.assign(segments + 1, Vector3{});
    for (int i = 1; i < segments; ++i) {
        Random& r = engine.random();
        knots_[i] = {r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f)};
    }
    shown_ = {};
}

Vector3 ShakeTrack::OffsetAt(float p) const {
    if (knots_.size() < 2) return {};
    p = Mathf::Clamp01(p);
    float x = p * static_cast<float>(knots_.size() - 1);
    // At p = 1 with 6 knots x is 5; the cap makes i 4 and f 1, so knots_[i + 1] stays in range.
    size_t i = std::min(static_cast<size_t>(x), knots_.size() - 2);
    float f = x - static_cast<float>(i);
    float s = 0.5f * (1 - std::cos(kPi * f));  // smooth between knots
    Vector3 unit = Vector3::Lerp(knots_[i], knots_[i + 1], s);
    float fade = fadeOut_ ? 1 - p : 1;
    return Vector3::Scale(unit, strength_) * fade;
}

void ShakeTrack::Shift(Vector3 delta) const {
    if (property_ == Property::Position)
        target_.SetPosition(target_.position() + delta);
    else
        target_.SetLocalScale(target_.localScale() + delta);
}

void ShakeTrack::Apply(float p) {
    if (!target_) return;
    Vector3 next = OffsetAt(p);
    Shift(next - shown_);
    shown_ = next;
}

void ShakeTrack::Stop() {
    if (target_) Shift(-shown_);
    shown_ = {};
}

std::unique_ptr<Track> ShakeTrack::Clone() const {
    return std::make_unique<ShakeTrack>(target_, property_, duration_, strength_, vibrato_, fadeOut_);
}

void ShakeTrack::Remap(const CloneMap& map) {
    target_ = map.Map(target_);
}

}  // namespace eng::tween_detail
