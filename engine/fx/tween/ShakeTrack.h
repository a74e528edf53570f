#pragma once
// An additive shake of an object's world position or local scale: a smooth random wobble through
// knots drawn at the step's start, zero at both ends, fading out when asked. Only the change of the
// offset since the last frame is applied, so other movement of the object is kept.

#include <vector>

#include "engine_api/SceneObject.h"
#include "engine_api/Tween.h"

namespace eng::tween_detail {

class ShakeTrack : public Track {
  public:
    enum class Property { Position, LocalScale };
    ShakeTrack(SceneObject target, Property property, float duration, Vector3 strength, float vibrato,
               bool fadeOut)
        : target_(target),
          property_(property),
          duration_(duration),
          strength_(strength),
          vibrato_(vibrato),
          fadeOut_(fadeOut) {}
    void Begin(Engine& engine) override;
    void Apply(float p) override;
    void Stop() override;
    std::unique_ptr<Track> Clone() const override;
    void Remap(const CloneMap& map) override;
    /// The offset the shake shows at progress p (zero before Begin).
    Vector3 OffsetAt(float p) const;

  private:
    void Shift(Vector3 delta) const;
    SceneObject target_;
    Property property_;
    float duration_;
    Vector3 strength_;
    float vibrato_;
    bool fadeOut_;
    std::vector<Vector3> knots_;
    Vector3 shown_;
};

}  // namespace eng::tween_detail
