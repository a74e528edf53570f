#pragma once
// Interpolates an object's world position, local position or local scale from its value at the start
// of the step to an end value (absolute, or relative to the start).

#include "engine_api/SceneObject.h"
#include "engine_api/Tween.h"

namespace eng::tween_detail {

class TransformTrack : public Track {
  public:
    enum class Property { Position, LocalPosition, LocalScale };
    /// With `relative`, `end` is added to the start value instead of replacing it.
    TransformTrack(SceneObject target, Property property, Vector3 end, bool relative)
        : target_(target), property_(property), end_(end), relative_(relative) {}
    void Begin(Engine&) override;
    void Apply(float p) override;
    std::unique_ptr<Track> Clone() const override;
    void Remap(const CloneMap& map) override;

  private:
    Vector3 Read() const;
    void Write(Vector3 v) const;
    SceneObject target_;
    Property property_;
    Vector3 end_;
    bool relative_;
    Vector3 from_, to_;
};

}  // namespace eng::tween_detail
