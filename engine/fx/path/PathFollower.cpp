// Moves an object along a SplinePath at a speed and keeps it on the path.

#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/SplinePath.h"

namespace eng {

// The position is read in posUnits. Clearing atEnd_ lets a follower that had stopped move again,
// and Place shows the change without waiting for Update.
void PathFollower::SetPath(Ref<SplinePath> p, float pos, PathUnits posUnits) {
    path = p;
    units = posUnits;
    position = pos;
    atEnd_ = false;
    Place();
}

void PathFollower::SetPosition(float pos) {
    position = pos;
    atEnd_ = false;
    Place();
}

void PathFollower::SetFraction(float fraction) {
    SplinePath* p = path.get();
    if (!p) return;
    // The fraction is converted into the follower's own units, so speed keeps its meaning.
    position = p->ConvertUnits(fraction, PathUnits::Normalized, units);
    atEnd_ = false;
    Place();
}

void PathFollower::Place() {
    SplinePath* p = path.get();
    SceneObject self = gameObject();
    if (!p || !self) return;
    Vector3 at = p->EvaluatePosition(position, units);
    Quaternion turn = p->EvaluateOrientation(position, units);
    // The offset is given in the path's frame, so it turns with the curve.
    if (offset.SqrMagnitude() > 0) at += turn * offset;
    if (updateRotation)
        self.SetPositionAndRotation(at, turn);
    else
        self.SetPosition(at);
}

void PathFollower::Update() {
    SplinePath* p = path.get();
    if (!p) return;
    if (speed != 0 && !atEnd_) {
        position += speed * engine().time().deltaTime();
        float max = p->MaxPosition(units);
        // A path with fewer than two waypoints or without length pins the follower at 0 and avoids
        // a division by zero in fmod.
        if (max <= 0) {
            position = 0;
        } else if (p->looped || endMode == PathEndMode::Loop) {
            position = std::fmod(position, max);
            // fmod keeps the sign: with max 10, a position of -1 becomes 9.
            if (position < 0) position += max;
        } else if (endMode == PathEndMode::PingPong) {
            // The overshoot is reflected: with max 10, 10.5 becomes 9.5 with the speed reversed. A
            // step to 25 bounces off both ends and lands on 5 with its original direction; the
            // clamp below catches longer steps.
            if (position > max) position = 2 * max - position, speed = -speed;
            if (position < 0) position = -position, speed = -speed;
            position = std::fmin(std::fmax(position, 0.0f), max);
        } else if (position >= max || position <= 0) {
            position = std::fmin(std::fmax(position, 0.0f), max);
            atEnd_ = true;
        }
    }
    // Runs even when the follower stands still, so it stays on a path that moves.
    Place();
}

void PathFollower::RemapReferences(const CloneMap& map) {
    path = map.Map(path);
}

}  // namespace eng
