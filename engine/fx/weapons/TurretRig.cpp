/*
 * Turns a turret's two pivots toward a world point at limited speed. Update asks Desired for the
 * wanted angles, steps yaw_ and pitch_ toward them and writes each to its part. IsAimed compares
 * the same angles, so both go by the same limits; nothing moves before SetTarget.
 */
#include "engine_api/TurretRig.h"

#include <cmath>

#include "engine_api/Engine.h"

namespace eng {

namespace {

// Signed shortest turn in degrees: from 350 to 10 gives fmod(200, 360) - 180 = 20. The added 540
// keeps the fmod argument positive for differences above -540.
float DeltaAngle(float from, float to) {
    return std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
}

// The result is not wrapped: from 170 toward -170 with a step of 5 it returns 175.
float TurnToward(float current, float target, float maxStep) {
    float d = DeltaAngle(current, target);
    if (std::fabs(d) <= maxStep) return target;
    return current + (d > 0 ? maxStep : -maxStep);
}
}  // namespace

void TurretRig::SetTarget(Vector3 worldPoint) {
    target_ = worldPoint;
    hasTarget_ = true;
}

void TurretRig::Desired(float& yaw, float& pitch) const {
    SceneObject self = gameObject();
    // Yaw in the rig's own frame; pitch measured from the yaw pivot (or the rig) toward the target.
    Vector3 local =
        self.InverseTransformDirection(target_ - (pitchPart ? pitchPart.position() : self.position()));
    yaw = std::atan2(local.x, local.z) * kRad2Deg;
    // A limit of 180 or more leaves the yaw free.
    if (yawLimit < 180) yaw = Mathf::Clamp(yaw, -yawLimit, yawLimit);
    float flat = std::sqrt(local.x * local.x + local.z * local.z);
    pitch = Mathf::Clamp(std::atan2(local.y, flat) * kRad2Deg, minPitch, maxPitch);
}

// The wanted angles are already clamped, so a rig resting at its limit counts as aimed even if the
// target lies beyond.
bool TurretRig::IsAimed(float toleranceDegrees) const {
    if (!hasTarget_) return false;
    float y = 0, p = 0;
    Desired(y, p);
    return std::fabs(DeltaAngle(yaw_, y)) <= toleranceDegrees && std::fabs(p - pitch_) <= toleranceDegrees;
}

void TurretRig::Update() {
    if (!hasTarget_) return;
    float dt = engine().time().deltaTime();
    float wantYaw = 0, wantPitch = 0;
    Desired(wantYaw, wantPitch);
    yaw_ = TurnToward(yaw_, wantYaw, yawSpeed * dt);
    if (yawLimit < 180) yaw_ = Mathf::Clamp(yaw_, -yawLimit, yawLimit);
    pitch_ = Mathf::Clamp(Mathf::MoveTowards(pitch_, wantPitch, pitchSpeed * dt), minPitch, maxPitch);
    if (yawPart) yawPart.SetLocalRotation(Quaternion::Euler(0, yaw_, 0));
    // Positive x turns forward downward, so pitching up is a negative x angle.
    if (pitchPart) pitchPart.SetLocalRotation(Quaternion::Euler(-pitch_, 0, 0));
}

void TurretRig::RemapReferences(const CloneMap& map) {
    yawPart = map.Map(yawPart);
    pitchPart = map.Map(pitchPart);
}

}  // namespace eng
