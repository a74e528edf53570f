#pragma once
// A turret rig of the weapon-effects layer: a yaw pivot that turns about the rig's up axis and a pitch
// pivot under it, each turned toward the target point at its own speed and within its own limits.

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

class TurretRig : public ComponentT<TurretRig> {
  public:
    /// The part that turns left and right (about the rig object's up axis), and the one under it that
    /// turns up and down (about its own x axis). Either may be none.
    SceneObject yawPart, pitchPart;
    /// Degrees per second.
    float yawSpeed = 220, pitchSpeed = 160;
    /// Yaw either way from straight ahead (180 = all round), and the pitch range (degrees up).
    float yawLimit = 180, minPitch = -15, maxPitch = 70;

    /// Sets the point the rig turns toward (world space).
    void SetTarget(Vector3 worldPoint);
    bool hasTarget() const { return hasTarget_; }
    Vector3 target() const { return target_; }
    /// Current yaw and pitch in degrees.
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    /// True when both pivots point at the target within `toleranceDegrees`.
    bool IsAimed(float toleranceDegrees = 2) const;

    void Update() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    /// Yaw and pitch (degrees) that would point at the target, limits applied.
    void Desired(float& yaw, float& pitch) const;
    Vector3 target_;
    bool hasTarget_ = false;
    float yaw_ = 0, pitch_ = 0;
};

}  // namespace eng
