#include "game/destruction/MovementRestriction.h"

#include <algorithm>

#include "engine_api/Physics.h"

namespace game {

void MovementRestriction::Update() {
    const eng::Vector3 now = gameObject().position();
    // max of min: a box set the wrong way round still gives one answer (its lower corner).
    auto clamp = [](float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); };
    pos = now;
    pos.x = clamp(pos.x, minPos.x, maxPos.x);
    pos.z = clamp(pos.z, minPos.z, maxPos.z);
    pos.y = clamp(pos.y, minPos.y, maxPos.y);
    // Written back only when it changed, so a body resting inside the box is not disturbed.
    if (pos == now) return;
    gameObject().SetPosition(pos);
    // A body put back on a wall of the box also loses its speed through that wall; otherwise a falling
    // body would gather speed for ever and drop further below the floor of the box every frame.
    auto body = gameObject().GetComponent<eng::Rigidbody>();
    if (!body || body->isKinematic()) return;
    eng::Vector3 v = body->velocity();
    const eng::Vector3 v0 = v;
    if ((now.x < pos.x && v.x < 0) || (now.x > pos.x && v.x > 0)) v.x = 0;
    if ((now.y < pos.y && v.y < 0) || (now.y > pos.y && v.y > 0)) v.y = 0;
    if ((now.z < pos.z && v.z < 0) || (now.z > pos.z && v.z > 0)) v.z = 0;
    if (!(v == v0)) body->SetVelocity(v);
}

}  // namespace game
