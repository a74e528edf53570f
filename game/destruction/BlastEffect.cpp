/*
 * Start asks for the camera shake and may call Explode, which stamps the time and plays the
 * visuals. Update compares that stamp with the game clock, so a new stamp, from Explode or set
 * from outside, postpones the removal.
 */
#include "game/destruction/BlastEffect.h"

#include "engine_api/Engine.h"
#include "engine_api/ExplosionEffect.h"
#include "game/core/GlobalVariables.h"
#include "game/destruction/DetonationNames.h"
#include "game/destruction/ShakeRequest.h"

namespace game {

void BlastEffect::Start() {
    if (GlobalVariables::isShakeCamera) {
        const std::string& name = gameObject().name();
        // The whole name must match, so "DetonatorCraft(Clone)" does not pass for a copy of
        // "Detonator".
        auto copyOf = [&name](const char* templateName) {
            return name == std::string(templateName) + "(Clone)";
        };
        if (copyOf(kTinyEffect) || copyOf(kMissileCraftEffect))
            RequestCameraShake(engine(), "Missile");
        else if (copyOf(kNormalEffect) || copyOf(kCraftEffect))
            RequestCameraShake(engine(), "Normal");
    }
    if (explodeOnStart) Explode();
}

void BlastEffect::Explode() {
    _lastExplosionTime = static_cast<float>(engine().time().time());
    if (auto visuals = gameObject().GetComponent<eng::ExplosionEffect>()) {
        visuals->size = size;
        visuals->detail = detail;
        visuals->upwardsBias = upwardsBias;
        visuals->direction = direction;
        visuals->Play();
    }
}

void BlastEffect::Update() {
    // An explosion at 12 s with a destroyTime of 7 removes the object on the first frame at or
    // after 19 s.
    if (destroyTime > 0 && _lastExplosionTime + destroyTime <= static_cast<float>(engine().time().time()) &&
        !gameObject().isDestroying())
        engine().Destroy(gameObject());
}

}  // namespace game
