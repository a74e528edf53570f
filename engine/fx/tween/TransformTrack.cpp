/*
 * Drives one of three vector properties of an object, with Read and Write choosing the same
 * property. Begin fixes both ends of the motion and Apply blends between them, so Begin must come
 * first.
 */
#include "engine/fx/tween/TransformTrack.h"

#include "engine_api/Engine.h"

namespace eng::tween_detail {

Vector3 TransformTrack::Read() const {
    switch (property_) {
        case Property::Position:
            return target_.position();
        case Property::LocalPosition:
            return target_.localPosition();
        case Property::LocalScale:
            return target_.localScale();
    }
    return {};
}

void TransformTrack::Write(Vector3 v) const {
    switch (property_) {
        case Property::Position:
            target_.SetPosition(v);
            break;
        case Property::LocalPosition:
            target_.SetLocalPosition(v);
            break;
        case Property::LocalScale:
            target_.SetLocalScale(v);
            break;
    }
}

void TransformTrack::Begin(Engine&) {
    from_ = Read();
    // A start of 2 with a relative end of 3 gives 5, worked out once here and not again on later
    // loops.
    to_ = relative_ ? from_ + end_ : end_;
}

void TransformTrack::Apply(float p) {
    if (target_) Write(Vector3::Lerp(from_, to_, p));
}

// Hands on end_, not to_, so a relative copy measures from its own start value.
std::unique_ptr<Track> TransformTrack::Clone() const {
    return std::make_unique<TransformTrack>(target_, property_, end_, relative_);
}

void TransformTrack::Remap(const CloneMap& map) {
    target_ = map.Map(target_);
}

}  // namespace eng::tween_detail
