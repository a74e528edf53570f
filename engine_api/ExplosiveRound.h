#pragma once
// A launched round: flies from where it was made along its forward direction (optionally speeding up
// and dropping), tests the path of every frame with a ray so that fast rounds never pass through thin
// bodies, and on the first hit (or at the end of its life) bursts: every rigid body in the blast
// radius is pushed away, and every object not tagged "Breakable" in it is handed to the damage hook.

#include <functional>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

class ExplosiveRound : public ComponentT<ExplosiveRound> {
  public:
    /// Units per second at launch, added per second, and the pull down (units per second squared).
    float speed = 150, acceleration = 0, drop = 0;
    /// Game seconds before it bursts in the air.
    float lifeTime = 3;
    /// Blast sphere, impulse at its centre (falling to 0 at the edge) and its upward lift.
    float blastRadius = 3, blastForce = 60, upwardsModifier = 0.5f;
    /// Damage handed to each object the blast reaches.
    float damage = 10;
    /// Spawned where it bursts (none = no effect).
    SceneObject blastEffect;
    /// The vehicle that launched it: its own colliders are neither hit nor pushed.
    SceneObject owner;
    /// Called once per damaged object (its body's object, or the collider's): objects tagged
    /// "Breakable" are skipped.
    std::function<void(SceneObject target, float damage)> onDamage;

    /// Bursts at `point` now and removes the round (once; later calls do nothing).
    void Burst(Vector3 point);
    bool hasBurst() const { return burst_; }

    void Update() override;

  private:
    float age_ = 0;
    float velocity_ = -1;
    Vector3 dropVelocity_;
    bool burst_ = false;
};

}  // namespace eng
