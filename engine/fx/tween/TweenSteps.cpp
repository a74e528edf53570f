// The step factories: each wraps one track with its duration and default ease.

#include "engine/fx/tween/ColorTrack.h"
#include "engine/fx/tween/ShakeTrack.h"
#include "engine/fx/tween/TransformTrack.h"
#include "engine/fx/tween/ValueTrack.h"
#include "engine_api/Tween.h"

namespace eng {

using tween_detail::ShakeTrack;
using tween_detail::TransformTrack;

// The end is absolute in either space; `local` only picks which position is read and written.
TweenStep MoveTo(SceneObject target, Vector3 to, float duration, bool local) {
    auto p = local ? TransformTrack::Property::LocalPosition : TransformTrack::Property::Position;
    return {std::make_shared<TransformTrack>(target, p, to, false), duration, Ease::OutQuad};
}

// The delta is added to the position found when the step begins, not when it is built here: x = 1
// at that moment with a delta of 2 ends at 3.
TweenStep MoveBy(SceneObject target, Vector3 delta, float duration) {
    return {std::make_shared<TransformTrack>(target, TransformTrack::Property::Position, delta, true),
            duration, Ease::OutQuad};
}

TweenStep ScaleTo(SceneObject target, Vector3 to, float duration) {
    return {std::make_shared<TransformTrack>(target, TransformTrack::Property::LocalScale, to, false),
            duration, Ease::OutQuad};
}

TweenStep ColorTo(SceneObject target, Color to, float duration) {
    return {std::make_shared<tween_detail::ColorTrack>(target, to), duration, Ease::Linear};
}

// The start is given rather than read, so every loop runs over the same range.
TweenStep ValueTo(float from, float to, float duration, std::function<void(float)> setter) {
    return {std::make_shared<tween_detail::ValueTrack>(from, to, std::move(setter)), duration, Ease::Linear};
}

// The duration goes to the track to count its knots and to the step to time them, so vibrato means
// direction changes per second only while the two agree. The ease is linear because the track
// smooths and fades by itself.
TweenStep ShakePosition(SceneObject target, float duration, Vector3 strength, float vibrato, bool fadeOut) {
    return {std::make_shared<ShakeTrack>(target, ShakeTrack::Property::Position, duration, strength, vibrato,
                                         fadeOut),
            duration, Ease::Linear};
}

// The strength is added to the scale, not multiplied: 0.2 on a scale of 1 stays between 0.8 and
// 1.2.
TweenStep ShakeScale(SceneObject target, float duration, Vector3 strength, float vibrato, bool fadeOut) {
    return {std::make_shared<ShakeTrack>(target, ShakeTrack::Property::LocalScale, duration, strength,
                                         vibrato, fadeOut),
            duration, Ease::Linear};
}

}  // namespace eng
