#pragma once
// A damageable target: hit points instead of being pushed apart. Every hit flashes its renderer's
// additive colour; when the hit points run out it is replaced by a wreck and a burst effect, once.

#include <string>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"

namespace game {

class EnemyRay : public eng::ComponentT<EnemyRay> {
  public:
    /// Hit points left.
    float hp = 100;
    /// The wreck that replaces the target.
    eng::SceneObject destroyOB;
    /// The burst effect shown where it dies.
    eng::SceneObject destroyParticle;
    /// The renderer whose additive colour flashes (set on the template).
    eng::Ref<eng::MeshRenderer> _renderer;

    /// Flashes and takes `damage` hit points; dies at 0 or less. Ignored once dead.
    void ApplyDamage(float damage);
    /// Flashes the additive colour from black to `color` and back, 0.1 s each way; a running flash is
    /// cut off where it stands.
    void HitFadeBlink(eng::Color color);
    /// Replaces the target by its wreck and burst and lowers the object count; once only.
    void Dead();
    bool isDeadNow() const { return isDead; }

    void RemapReferences(const eng::CloneMap& map) override;

  private:
    static constexpr const char* PROPERTY_ADDITIVE_COLOR = "_AdditiveColor";
    static constexpr float kFlashHalf = 0.1f;
    eng::Coroutine Flash(eng::Color color);
    bool isDead = false;
};

}  // namespace game
