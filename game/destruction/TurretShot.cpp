/*
 * Moves a projectile forward each frame and resolves its hit in two stages. While isHit is false,
 * Update casts ahead, records a hit and still takes that frame's step. From the next Update on the
 * projectile stays put, spawns its effect and calls ApplyRule once, then removes itself at once or
 * after despawnDelay. OnEnable must reset the flags, because the pool reuses the object.
 */
#include "game/destruction/TurretShot.h"

#include "engine_api/Engine.h"
#include "engine_api/ShotPool.h"
#include "game/destruction/ShotRay.h"
#include "game/destruction/ShotRules.h"
#include "game/destruction/TurretWeapons.h"

namespace game {

void TurretShot::OnEnable() {
    // A pooled projectile starts over each time it is fired.
    hitPoint = {};
    isHit = false;
    isFXSpawned = false;
    timer = 0;
    rigidScr = {};
}

eng::Ref<eng::ShotPool> TurretShot::Pool() {
    // The pool that made this projectile (found once per scene otherwise).
    if (auto mark = gameObject().GetComponent<eng::PooledObject>(); mark && mark->pool) return mark->pool;
    return eng::ShotPool::Of(engine());
}

void TurretShot::Remove() {
    eng::ShotPool::Despawn(engine(), gameObject());
}

void TurretShot::ApplyRule() {
    eng::Engine& e = engine();
    eng::SceneObject self = gameObject();
    eng::Vector3 forward = self.forward();
    switch (fxType) {
        case kVulcan:
            ShotRules::Damage(hitPoint, kVulcanDamage);
            ShotRules::Push(hitPoint, forward, kVulcanPush, rigidScr);
            break;
        case kSologun:
            ShotRules::Damage(hitPoint, kSologunDamage);
            ShotRules::Push(hitPoint, forward, kSologunPush, rigidScr);
            break;
        case kSeeker:
            ShotRules::Damage(hitPoint, kSeekerDamage);
            ShotRules::Push(hitPoint, forward, kSeekerPush, rigidScr);
            break;
        case kPlasma:
            ShotRules::Damage(hitPoint, kPlasmaDamage);
            ShotRules::RandomPush(e, hitPoint, self.position(), self.up(), kPlasmaPush, rigidScr);
            break;
        case kPulse:
            ShotRules::Delete(e, hitPoint, rigidScr);
            break;
        // Weapon types without a case above, such as kSniper, leave the target untouched.
        default:
            break;
    }
}

void TurretShot::Update() {
    eng::Engine& e = engine();
    float dt = e.time().deltaTime();
    eng::SceneObject self = gameObject();
    if (!isHit) {
        eng::Vector3 step = self.forward() * (dt * velocity);
        eng::RaycastHit h;
        // At 100 units per second and a 0.02 s frame the step is 2 and the reach 4, so a target is
        // found before the projectile gets to it. A zero step gives no reach and skips the cast.
        float reach = RaycastAdvance * step.Magnitude();
        if (reach > 0 && ShotRay::Cast(e.physics(), {self.position(), self.forward()}, h, reach, layerMask,
                                       ShotRay::Shooter(self))) {
            isHit = true;
            hitPoint = h;
            // Restarts the clock so that despawnDelay counts from the frame of the hit, not from
            // launch.
            if (DelayDespawn) timer = 0;
        } else if (timer >= lifeTime) {
            Remove();
            // Leaves at once, so a despawned projectile is not moved any further.
            return;
        }
        self.SetPosition(self.position() + step);
    } else {
        if (!isFXSpawned) {
            // The rule only touches what still exists: a target removed this frame is left alone.
            if (impactFX && ShotRules::Live(hitPoint))
                Pool()->Spawn(impactFX, hitPoint.point + hitPoint.normal * fxOffset,
                              eng::Quaternion::LookRotation(hitPoint.normal));
            ApplyRule();
            // Keeps a lingering projectile from applying its damage and push again on later
            // frames.
            isFXSpawned = true;
        }
        if (!DelayDespawn || timer >= despawnDelay) {
            Remove();
            return;
        }
    }
    timer += dt;
}

}  // namespace game
