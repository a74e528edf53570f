/*
 * Adds each frame's turn to a goal rotation and hands that goal to the kinematic body.
 */
#include "game/core/Roller.h"

#include "engine_api/Engine.h"

namespace game {

void Roller::Start() {
    rb = gameObject().GetComponent<eng::Rigidbody>();
    if (rb) rb->SetIsKinematic(true);
    goal_ = gameObject().rotation();
}

void Roller::Update() {
    if (!rb || radius == 0) return;
    // Radians become degrees: speed 1, radius 0.125 and a 0.02 s frame give about 9.17 degrees.
    float degrees = tangentSpeed * 57.29578f / radius * engine().time().deltaTime();
    goal_ = (goal_ * eng::Quaternion::Euler(degrees, 0, 0)).Normalized();
    rb->MoveRotation(goal_);
}

}  // namespace game
