/*
 * Recasts a ray each frame, fits the drawn arc to the result and tugs what it hits. OnEnable
 * resets the state that Update builds up.
 */
#include "game/destruction/TurretLightning.h"

#include "engine_api/Engine.h"
#include "engine_api/WeaponVisuals.h"
#include "game/destruction/ShotRay.h"
#include "game/destruction/ShotRules.h"

namespace game {

void TurretLightning::OnEnable() {
    hit = {};
    isHit = false;
    length_ = maxLength;
    casts_ = 0;
    rigidScr = {};
}

void TurretLightning::Update() {
    eng::SceneObject self = gameObject();
    eng::Vector3 forward = self.forward();
    ++casts_;
    isHit = ShotRay::Cast(engine().physics(), {self.position(), forward}, hit, maxLength, layerMask,
                          ShotRay::Shooter(self));
    // A miss draws the full maxLength; a hit at distance 12 shortens the arc to 12.
    length_ = isHit ? hit.distance : maxLength;
    if (auto arc = self.GetComponent<eng::LightningArc>()) {
        arc->length = length_;
        arc->hitting = isHit;
    }
    if (isHit) ShotRules::Push(hit, forward, kPull, rigidScr);
}

}  // namespace game
