/*
 * Damage comes in through ApplyDamage, which restarts the flash coroutine and hands over to Dead
 * once the hit points run out. The isDead flag guards both, so later hits change nothing.
 */
#include "game/destruction/EnemyRay.h"

#include "engine_api/Engine.h"
#include "game/core/createCube.h"

namespace game {

// Points a clone at its own renderer; otherwise its hits would flash the template's.
void EnemyRay::RemapReferences(const eng::CloneMap& map) {
    _renderer = map.Map(_renderer);
}

void EnemyRay::ApplyDamage(float damage) {
    if (isDead) return;
    HitFadeBlink(eng::Color::White());
    hp -= damage;
    if (hp <= 0) Dead();
}

void EnemyRay::HitFadeBlink(eng::Color color) {
    // Two flashes running together would overwrite each other's colour every frame.
    StopCoroutine("HitFadeBlink");
    StartCoroutine(Flash(color), "HitFadeBlink");
}

eng::Coroutine EnemyRay::Flash(eng::Color color) {
    const eng::Color black = eng::Color::Black();
    for (int leg = 0; leg < 2; ++leg) {
        eng::Color from = leg == 0 ? black : color, to = leg == 0 ? color : black;
        float t = 0;
        if (_renderer) _renderer->SetColor(PROPERTY_ADDITIVE_COLOR, from);
        while (t < kFlashHalf) {
            co_await eng::NextFrame{};
            t += engine().time().deltaTime();
            // The clamp makes each leg end exactly on its target: 0.05 s gives the halfway colour,
            // and a late frame at 0.12 s still gives 1.
            if (_renderer)
                _renderer->SetColor(PROPERTY_ADDITIVE_COLOR,
                                    eng::Color::Lerp(from, to, eng::Mathf::Clamp01(t / kFlashHalf)));
        }
    }
}

void EnemyRay::Dead() {
    if (isDead) return;
    isDead = true;
    eng::SceneObject self = gameObject();
    if (destroyOB) engine().Instantiate(destroyOB, self.position(), self.rotation());
    if (destroyParticle) engine().Instantiate(destroyParticle, self.position(), eng::Quaternion::Identity());
    createCube::materialCounter -= 1;
    engine().Destroy(self);
}

}  // namespace game
