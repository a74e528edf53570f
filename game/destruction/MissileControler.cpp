/*
 * Looks up its detonation template once at the start, then copies it for each collision message
 * from the particle system.
 */
#include "game/destruction/MissileControler.h"

#include "engine_api/Engine.h"
#include "game/destruction/DetonationNames.h"

namespace game {

void MissileControler::Start() {
    const char* name = isBombCraft ? kCraftDetonation : kRocketDetonation;
    detonate = engine().FindTemplate(name);
    if (!detonate) engine().log().Warning(std::string("MissileControler: no template '") + name + "'");
    p_RefParticle = gameObject().GetComponent<eng::ParticleSystem>();
    p_CollisionEventList.clear();
}

void MissileControler::OnParticleCollision(eng::SceneObject other) {
    // When no event is reported, pos keeps the previous impact point and the detonation is created
    // there.
    if (p_RefParticle && p_RefParticle->GetCollisionEvents(other, p_CollisionEventList) > 0)
        pos = p_CollisionEventList.front().intersection;
    ++count_;
    if (detonate) engine().Instantiate(detonate, pos, eng::Quaternion::Identity());
}

}  // namespace game
