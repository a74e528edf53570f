#pragma once
// What a turret's shot does to what its raycast hit: the damage rule, the push rule (straight or
// random) and the laser pulse's delete rule. A hit whose collider or object is gone, or on its way out
// this frame, is left alone by every rule.

#include "engine_api/Math.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"

namespace eng {
class Engine;
}

namespace game {

struct ShotRules {
    /// True while the hit's collider and object still exist and are not being destroyed.
    static bool Live(const eng::RaycastHit& hit);
    /// Deals `damage` to the hit animal (directly, or through a "HerdChild" part of an animal) or target.
    static void Damage(const eng::RaycastHit& hit, float damage);
    /// Detaches a hit demolition piece (remembered in `rigidScr`), then gives the hit body a velocity
    /// change of `forward` × `strength` at the hit point. Nothing without a body.
    static void Push(const eng::RaycastHit& hit, eng::Vector3 forward, float strength,
                     eng::Ref<eng::RigidDemolition>& rigidScr);
    /// Like Push in a random direction, applied at `position` + `up` × a random whole offset in [−2, 1].
    static void RandomPush(eng::Engine& e, const eng::RaycastHit& hit, eng::Vector3 position, eng::Vector3 up,
                           float strength, eng::Ref<eng::RigidDemolition>& rigidScr);
    /// The laser pulse: removes what it hits (counted objects lower the object count), skips the
    /// scene's permanent parts and animals, and deals kPulseDamage to targets.
    static void Delete(eng::Engine& e, const eng::RaycastHit& hit, eng::Ref<eng::RigidDemolition>& rigidScr);

    static constexpr float kPulseDamage = 40;

  private:
    static void DetachBreakable(const eng::RaycastHit& hit, eng::Ref<eng::RigidDemolition>& rigidScr);
    static eng::Ref<eng::Rigidbody> BodyOf(const eng::RaycastHit& hit);
};

}  // namespace game
