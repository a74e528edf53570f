#pragma once
// One turret projectile: flies straight (or as its homing steers it), finds what it hits by a raycast
// a little ahead of each step, and applies its weapon's rule to it once, the frame after the hit.

#include "engine_api/Component.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"
#include "engine_api/ShotPool.h"

namespace game {

class TurretShot : public eng::ComponentT<TurretShot> {
  public:
    /// Which weapon fired it (0..10).
    int fxType = 0;
    /// Layers its raycast can hit.
    int layerMask = eng::kDefaultRaycastLayers;
    /// Seconds before an unhit projectile is removed.
    float lifeTime = 3;
    /// Seconds a hit projectile lingers when DelayDespawn is set.
    float despawnDelay = 0.1f;
    /// Speed, units per second.
    float velocity = 100;
    /// Factor on the step length used as the raycast length.
    float RaycastAdvance = 2;
    /// Linger after a hit instead of going at once.
    bool DelayDespawn = false;
    /// The impact effect spawned where it hits (none for no effect).
    eng::SceneObject impactFX;

    /// Per-weapon values of the hit table.
    static constexpr float kVulcanDamage = 8, kVulcanPush = 30;
    static constexpr float kSologunDamage = 20, kSologunPush = 90;
    static constexpr float kSeekerDamage = 50, kSeekerPush = 200;
    static constexpr float kPlasmaDamage = 30, kPlasmaPush = 65;

    bool hit() const { return isHit; }
    bool handled() const { return isFXSpawned; }

    void OnEnable() override;
    void Update() override;

  private:
    void ApplyRule();
    void Remove();
    eng::Ref<eng::ShotPool> Pool();
    eng::RaycastHit hitPoint;
    bool isHit = false;
    bool isFXSpawned = false;
    float timer = 0;
    float fxOffset = 0.05f;
    eng::Ref<eng::RigidDemolition> rigidScr;
};

}  // namespace game
