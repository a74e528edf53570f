/*
 * Each frame lets go of far objects, catches new ones and then moves the rest, in that order, so
 * that the moves work on an up-to-date list. The touching flag in objectsPulled decides how a body
 * moves: Pull skips it while the flag is set, and Swing takes it over. The collision callbacks set
 * and clear that flag between updates.
 */
#include "game/destruction/Tornado.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace game {

namespace {

/// The rigid body on the object itself (not one above it), or none.
eng::Ref<eng::Rigidbody> OwnBody(eng::SceneObject o) {
    return o ? o.GetComponent<eng::Rigidbody>() : eng::Ref<eng::Rigidbody>{};
}

}  // namespace

bool Tornado::IsCaught(eng::SceneObject o) const {
    return caught_.count(o) > 0;
}

void Tornado::Start() {
    objectsToPullIn.clear();
    objectsPulled.clear();
    caught_.clear();
}

void Tornado::Update() {
    DropFarObjects();
    CatchNewObjects();
    Pull();
    Swing();
}

void Tornado::DropFarObjects() {
    const eng::Vector3 here = gameObject().position();
    const float r2 = radius * radius;
    size_t kept = 0;
    for (size_t i = 0; i < objectsToPullIn.size(); ++i) {
        eng::SceneObject o = objectsToPullIn[i];
        if (!o) {
            objectsPulled.erase(o);
            continue;
        }
        if ((o.position() - here).SqrMagnitude() > r2) continue;
        // Compacts the list in place and keeps the catch order; kept never passes i, so no unread
        // entry is overwritten.
        objectsToPullIn[kept++] = o;
    }
    objectsToPullIn.resize(kept);
    // Destroyed objects leave the flags too (a handle to a destroyed object never reads as valid).
    for (auto it = objectsPulled.begin(); it != objectsPulled.end();)
        it = it->first ? std::next(it) : objectsPulled.erase(it);
    // Compacting shifts the indices, so the lookup is rebuilt whole before CatchNewObjects relies
    // on it.
    caught_.clear();
    for (size_t i = 0; i < objectsToPullIn.size(); ++i) caught_[objectsToPullIn[i]] = i;
}

void Tornado::CatchNewObjects() {
    eng::SceneObject self = gameObject();
    eng::Vector3 centre = self.position();
    if (auto c = self.GetComponent<eng::Collider>()) centre = self.TransformPoint(c->center());
    for (const eng::Ref<eng::Collider>& c : engine().physics().OverlapSphere(centre, radius)) {
        if (!c) continue;
        eng::SceneObject o = c->gameObject();
        // An object with several colliders can turn up more than once; the IsCaught test lists it
        // once and keeps its touching flag from being reset.
        if (!o || o == self || IsCaught(o) || !OwnBody(o)) continue;
        caught_[o] = objectsToPullIn.size();
        objectsToPullIn.push_back(o);
        objectsPulled[o] = false;
    }
}

void Tornado::Pull() {
    const float dt = engine().time().deltaTime();
    const eng::Vector3 here = gameObject().position();
    for (const eng::SceneObject& o : objectsToPullIn) {
        auto flag = objectsPulled.find(o);
        if (flag != objectsPulled.end() && flag->second) continue;
        auto body = OwnBody(o);
        if (!body) continue;
        eng::Vector3 at = o.position();
        eng::Vector3 to = here - at;
        float distance = to.Magnitude();
        float step = body->mass() * dt * pullInSpeed;
        // With mass 5, a 0.02 s frame and speed 0.1 the step is 0.01 units. A step that would
        // overshoot lands exactly on the centre, which also avoids dividing by a zero distance.
        eng::Vector3 next = step >= distance ? here : at + to * (step / distance);
        body->MovePosition(next);
    }
}

void Tornado::Swing() {
    const float dt = engine().time().deltaTime();
    const eng::Vector3 up = gameObject().up();
    for (const auto& [o, touching] : objectsPulled) {
        if (!touching || !o) continue;
        auto body = OwnBody(o);
        if (!body) continue;
        // A turn about the axis through the world origin: position and orientation both turn.
        eng::Quaternion q = eng::Quaternion::AngleAxis(body->mass() * rotateSpeed * dt, up);
        // With mass 10, rate 1.25 and a 0.02 s frame the turn is 0.25 degrees, which moves a body
        // 100 units from the axis about 0.44 units.
        eng::Vector3 p = q * o.position();
        eng::Quaternion r = q * o.rotation();
        body->MovePositionAndRotation(p, r);
    }
}

void Tornado::Touch(const eng::Collision& c, bool touching) {
    eng::SceneObject o = c.gameObject;
    if (!IsCaught(o)) return;
    objectsPulled[o] = touching;
    // Swing goes over every flagged body, not just this one.
    if (touching) Swing();
}

void Tornado::OnCollisionEnter(const eng::Collision& c) {
    Touch(c, true);
}

void Tornado::OnCollisionStay(const eng::Collision& c) {
    Touch(c, true);
}

void Tornado::OnCollisionExit(const eng::Collision& c) {
    Touch(c, false);
}

}  // namespace game
