/*
 * Moves and turns its object in local space, then damps both speeds.
 */
#include "game/effects/AutoMove.h"

#include "engine_api/Engine.h"

namespace game {

void AutoMove::Update() {
    float dt = engine().time().deltaTime();
    eng::SceneObject o = gameObject();
    o.SetLocalPosition(o.localPosition() + moveSpeed * dt);
    o.SetLocalEulerAngles(o.localEulerAngles() + rotSpeed * dt);
    // With lessSpeed 0.5 and a 0.1 s frame, each speed keeps 95 percent.
    moveSpeed = moveSpeed - moveSpeed * (lessSpeed * dt);
    rotSpeed = rotSpeed - rotSpeed * (lessSpeed * dt);
}

}  // namespace game
