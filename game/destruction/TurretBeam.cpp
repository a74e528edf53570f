/*
 * Traces a straight ray from its object and turns the result into a drawn line and an effect on
 * the target. Update drives Cast, which stores the hit, fits the BeamLine on the same object to it
 * and then picks push, damage and impact effect by fxType. OnEnable clears what the last firing
 * left, so a pooled beam starts afresh.
 */
#include "game/destruction/TurretBeam.h"

#include "engine_api/Engine.h"
#include "engine_api/ShotPool.h"
#include "engine_api/WeaponVisuals.h"
#include "game/destruction/ShotRay.h"
#include "game/destruction/ShotRules.h"
#include "game/destruction/TurretWeapons.h"

namespace game {

void TurretBeam::OnEnable() {
    hit = {};
    isHit = false;
    beamLength_ = maxBeamLength;
    age_ = 0;
    casts_ = 0;
    rigidScr = {};
}

void TurretBeam::Cast() {
    eng::Engine& e = engine();
    eng::SceneObject self = gameObject();
    eng::Vector3 forward = self.forward();
    ++casts_;
    isHit = ShotRay::Cast(e.physics(), {self.position(), forward}, hit, maxBeamLength, layerMask,
                          ShotRay::Shooter(self));
    beamLength_ = isHit ? hit.distance : maxBeamLength;
    if (auto line = self.GetComponent<eng::BeamLine>()) {
        line->length = beamLength_;
        line->hitting = isHit;
        line->hitNormal = isHit ? hit.normal : eng::Vector3::Up();
    }
    if (!isHit) return;
    auto impact = [&] {
        if (impactFX && ShotRules::Live(hit))
            eng::ShotPool::Of(e)->Spawn(impactFX, hit.point + hit.normal * 0.05f,
                                        eng::Quaternion::LookRotation(hit.normal));
    };
    switch (fxType) {
        case kSniper:
            impact();
            ShotRules::Push(hit, forward, kSniperPush, rigidScr);
            ShotRules::Damage(hit, kSniperDamage);
            break;
        case kRailgun:
            impact();
            ShotRules::Push(hit, forward, kRailgunPush, rigidScr);
            ShotRules::Damage(hit, kRailgunDamage);
            break;
        // The push is applied per cast and is not scaled by frame time here.
        case kBeam:
            ShotRules::Push(hit, forward, kBeamPush, rigidScr);
            break;
        case kHeat:
            ShotRules::Push(hit, forward, kHeatPush, rigidScr);
            break;
        default:
            break;
    }
}

void TurretBeam::Update() {
    // OnEnable sets casts_ to 0, so a one-shot beam casts in its first Update after being enabled
    // and then only ages.
    if (!oneShot || casts_ == 0) Cast();
    if (!oneShot) return;
    age_ += engine().time().deltaTime();
    // With a life of 0.3 and frames of 0.125 s, age_ passes it on the third Update.
    if (age_ >= oneShotLife) eng::ShotPool::Despawn(engine(), gameObject());
}

}  // namespace game
