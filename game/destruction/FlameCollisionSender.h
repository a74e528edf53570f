#pragma once
// Sits on a flame's particle effect: every object its particles hit is burnt according to its tag.
// Animals are hurt, targets damaged, people and ordinary objects vanish, and the permanent parts of the
// scene (floors, the clean-up volume, tanks, turrets, conveyors) are left alone.

#include "engine_api/Component.h"

namespace game {

class FlameCollisionSender : public eng::ComponentT<FlameCollisionSender> {
  public:
    FlameCollisionSender() { receivesUpdates_ = false; }
    static constexpr float kAnimalDamage = 18;
    static constexpr float kHerdChildDamage = 20;
    static constexpr float kTargetDamage = 30;

    /// Burns `other` (a hit object of this effect's particles); objects already on their way out are
    /// skipped, so two reports of one object in a frame count it once.
    void OnParticleCollision(eng::SceneObject other) override;
};

}  // namespace game
