/*
 * Flies a round forward frame by frame and makes it explode on the first accepted hit or at the
 * end of its life. The flight sweeps the path of the frame before moving, and hands the hit point
 * to the burst. The burst pushes bodies, reports damage through a callback, spawns the effect and
 * destroys the round. Both stages ignore objects that belong to the owner.
 */
#include "engine_api/ExplosiveRound.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace eng {

namespace {

/// The object a collider stands for: its body's object, else its own.
SceneObject Owner(const Collider& c) {
    if (auto body = c.attachedRigidbody()) return body->gameObject();
    return c.gameObject();
}

// Without a vehicle the answer is false, so a round that has no owner can hit anything solid.
bool IsPartOf(SceneObject o, SceneObject vehicle) {
    return vehicle && o && (o == vehicle || o.IsChildOf(vehicle));
}

}  // namespace

void ExplosiveRound::Update() {
    if (burst_) return;
    Engine& e = engine();
    const float dt = e.time().deltaTime();
    // While time stands still the round neither moves nor ages.
    if (dt <= 0) return;
    if (velocity_ < 0) velocity_ = speed;
    SceneObject self = gameObject();
    velocity_ += acceleration * dt;
    // The fall speed builds up before the move: with drop 10 and a frame of 0.1 s, the first frame
    // falls at 1 and covers 0.1.
    dropVelocity_ += Vector3{0, -drop * dt, 0};
    Vector3 step = self.forward() * (velocity_ * dt) + dropVelocity_ * dt;
    const float length = step.Magnitude();
    if (length > 0) {
        // The whole path of this frame, so a fast round cannot skip over a thin body.
        for (const RaycastHit& hit : e.physics().RaycastAll({self.position(), step}, length)) {
            if (!hit.collider || hit.collider->isTrigger()) continue;
            if (IsPartOf(hit.gameObject(), owner)) continue;
            Burst(hit.point);
            return;
        }
        self.SetPosition(self.position() + step);
        if (drop > 0) self.SetRotation(Quaternion::LookRotation(step));
    }
    age_ += dt;
    if (age_ >= lifeTime) Burst(self.position());
}

void ExplosiveRound::Burst(Vector3 point) {
    if (burst_) return;
    // Set before the damage callbacks run, so a nested burst or another Update has no effect.
    burst_ = true;
    Engine& e = engine();
    std::vector<SceneObject> damaged;
    std::vector<Rigidbody*> pushed;
    for (const Ref<Collider>& c : e.physics().OverlapSphere(point, blastRadius)) {
        if (!c || c->isTrigger()) continue;
        SceneObject target = Owner(*c);
        if (IsPartOf(target, owner)) continue;
        if (auto body = c->attachedRigidbody(); body && !body->isKinematic()) {
            Rigidbody* b = body.get();
            // A body with several colliders in the sphere turns up several times but must receive
            // the impulse once.
            if (std::find(pushed.begin(), pushed.end(), b) == pushed.end()) {
                pushed.push_back(b);
                b->AddExplosionForce(blastForce, point, blastRadius, upwardsModifier, ForceMode::Impulse);
            }
        }
        // Tested after the push, so objects tagged Breakable are thrown by the blast yet never
        // reported as damaged.
        if (!onDamage || target.CompareTag("Breakable")) continue;
        if (std::find(damaged.begin(), damaged.end(), target) != damaged.end()) continue;
        damaged.push_back(target);
        onDamage(target, damage);
    }
    if (blastEffect) e.Instantiate(blastEffect, point, Quaternion::Identity());
    e.Destroy(gameObject());
}

}  // namespace eng
