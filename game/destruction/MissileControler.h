#pragma once
// The particle effect of a missile or bomb: wherever one of its particles hits an object it creates a
// detonation at the first intersection point reported for that object.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/ParticleSystem.h"

namespace game {

class MissileControler : public eng::ComponentT<MissileControler> {
  public:
    /// Detonations use the craft template (bombs) instead of the rocket template (missiles).
    bool isBombCraft = false;

    void Start() override;
    void OnParticleCollision(eng::SceneObject other) override;
    /// The last impact point; the origin before the first hit.
    eng::Vector3 lastImpact() const { return pos; }
    /// Detonations created so far.
    int detonationCount() const { return count_; }

  private:
    eng::SceneObject detonate;
    eng::Vector3 pos;
    eng::Ref<eng::ParticleSystem> p_RefParticle;
    std::vector<eng::ParticleCollisionEvent> p_CollisionEventList;
    int count_ = 0;
};

}  // namespace game
