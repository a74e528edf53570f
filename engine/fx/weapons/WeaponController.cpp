/*
 * Fires the selected weapon while firing_ is set. Fire only raises that flag; Update does the
 * work, either releasing single shots on a cooldown or keeping one continuous effect alive on a
 * muzzle. Both first ask LineBlocked whether another turret stands in the way, and both take their
 * objects from the shared ShotPool. LateUpdate draws the muzzle glows that Shoot leaves in glows_.
 * Whatever stops or switches the weapon goes through EndContinuous, so the effect and its looping
 * sound end together.
 */
#include "engine_api/WeaponController.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/Physics.h"
#include "engine_api/ShotPool.h"
#include "engine_api/TurretRig.h"
#include "engine_api/WeaponVisuals.h"

namespace eng {

// Copies the set-up only. The live effect, glows, cooldown and firing state stay with the source,
// so two turrets do not share one beam.
WeaponController::WeaponController(const WeaponController& o)
    : ComponentT<WeaponController>(o),
      weapons(o.weapons),
      muzzles(o.muzzles),
      rig(o.rig),
      socket1(o.socket1),
      socket2(o.socket2),
      type_(o.type_) {}

// Null for a type outside the list, which callers take as no weapon selected.
const WeaponSpec* WeaponController::Current() const {
    if (type_ < 0 || type_ >= static_cast<int>(weapons.size())) return nullptr;
    return &weapons[static_cast<size_t>(type_)];
}

// The running effect ends before the type changes, and the zero cooldown lets the new weapon fire
// on the next update.
void WeaponController::SetWeaponType(int type) {
    if (type == type_) return;
    EndContinuous();
    type_ = type;
    cooldown_ = 0;
}

void WeaponController::Fire() {
    firing_ = true;
}

void WeaponController::Stop() {
    firing_ = false;
    EndContinuous();
}

// Looked up on first use, and again if the pool has gone.
ShotPool& WeaponController::Pool() {
    if (!pool_) pool_ = ShotPool::Of(engine());
    return *pool_;
}

void WeaponController::MarkFiredBy(SceneObject shot) {
    if (auto mark = shot.GetComponent<PooledObject>()) mark->firedBy = gameObject();
}

bool WeaponController::IsOwnPart(Vector3 point) {
    return IsPartOf(point, gameObject());
}

// Climbs from every collider near the point, so touching any child part counts as touching the
// turret.
bool WeaponController::IsPartOf(Vector3 point, SceneObject turret) {
    for (const Ref<Collider>& c : engine().physics().OverlapSphere(point, kOwnPartReach, kAllLayers, false))
        for (SceneObject o = c ? c->gameObject() : SceneObject{}; o; o = o.parent())
            if (o == turret) return true;
    return false;
}

SceneObject WeaponController::TurretOf(SceneObject o) {
    for (; o; o = o.parent())
        if (o.GetComponent<WeaponController>()) return o;
    return {};
}

// True only when the first thing met outside this turret is another turret that is not being aimed
// at. Scenery does not hold the shot.
bool WeaponController::LineBlocked(SceneObject muzzle) {
    if (!muzzle) return false;
    Physics& physics = engine().physics();
    Ray ray{muzzle.position(), muzzle.forward()};
    bool aimed = rig && rig->hasTarget();
    float reach = kBlockReach;
    // Ends the line half a unit past the target, so a turret further behind does not hold the
    // shot: a target 20 away gives at most 20.5.
    if (aimed) reach = std::min(reach, Vector3::Distance(ray.origin, rig->target()) + 0.5f);
    // Whatever the line meets first decides; the turret's own parts are looked past (rarely needed:
    // the muzzles sit outside its box).
    auto decide = [&](const RaycastHit& h, bool& decided) {
        SceneObject turret = TurretOf(h.gameObject());
        decided = turret != gameObject();
        // Another turret first, and not the one the player points at: hold the shot.
        return decided && turret && !(aimed && IsPartOf(rig->target(), turret));
    };
    RaycastHit first;
    // One ray settles most cases; all hits are gathered only when the first was a part of this
    // turret.
    if (!physics.Raycast(ray, first, reach, kDefaultRaycastLayers, false)) return false;
    bool decided = false;
    bool blocked = decide(first, decided);
    if (decided) return blocked;
    // The first hit that decides wins, so this relies on the hits coming nearest first.
    for (const RaycastHit& h : physics.RaycastAll(ray, reach, kDefaultRaycastLayers, false)) {
        blocked = decide(h, decided);
        if (decided) return blocked;
    }
    return false;
}

// Does not advance the counter, so the muzzle tested for a clear line is the one NextMuzzle then
// hands to Shoot.
SceneObject WeaponController::PeekMuzzle() const {
    if (muzzles.empty()) return gameObject();
    SceneObject m = muzzles[nextMuzzle_ % muzzles.size()];
    return m ? m : gameObject();
}

SceneObject WeaponController::NextMuzzle() {
    if (muzzles.empty()) return gameObject();
    // The counter keeps growing and the remainder picks the muzzle: with 3 muzzles, 7 picks index
    // 1. An entry whose object is gone falls back to the turret itself.
    SceneObject m = muzzles[nextMuzzle_ % muzzles.size()];
    ++nextMuzzle_;
    return m ? m : gameObject();
}

void WeaponController::Shoot(const WeaponSpec& w) {
    Engine& e = engine();
    ShotPool& pool = Pool();
    SceneObject muzzle = NextMuzzle();
    Quaternion rot = muzzle.rotation();
    if (w.spread > 0) {
        // Spread is in degrees: 2 tilts the shot by up to 2 degrees off the muzzle's direction.
        Vector2 j = e.random().insideUnitCircle() * w.spread;
        rot = rot * Quaternion::Euler(j.x, j.y, 0);
    }
    SceneObject shot = pool.Spawn(w.shot, muzzle.position(), rot, w.attach ? muzzle : SceneObject{});
    MarkFiredBy(shot);
    // Set after Spawn, because Homing clears its target in OnEnable. A target on this turret is
    // not passed on, or the shot would turn back at it.
    if (auto homing = shot.GetComponent<Homing>();
        homing && rig && rig->hasTarget() && !IsOwnPart(rig->target())) {
        homing->target = rig->target();
        homing->hasTarget = true;
    }
    if (w.muzzleFlash) pool.Spawn(w.muzzleFlash, muzzle.position(), muzzle.rotation(), muzzle);
    if (w.flashSize > 0) glows_.push_back({muzzle, w.flashTime});
    if (w.sound)
        if (auto audio = gameObject().GetComponent<AudioSource>())
            audio->PlayOneShot(w.sound, w.volume * e.random().Range(0.85f, 1.0f));
    ++shotsFired_;
}

void WeaponController::StartContinuous(const WeaponSpec& w) {
    SceneObject muzzle = NextMuzzle();
    continuous_ = Pool().Spawn(w.shot, muzzle.position(), muzzle.rotation(), muzzle);
    MarkFiredBy(continuous_);
    // Remembers which type the effect belongs to; a negative value means none is running, and
    // Update restarts on a mismatch.
    continuousType_ = type_;
    if (auto ps = continuous_.GetComponent<ParticleSystem>()) ps->Play();
    if (auto audio = gameObject().GetComponent<AudioSource>(); audio && w.sound) {
        audio->clip = w.sound;
        audio->loop = true;
        audio->SetVolume(w.volume);
        audio->Play();
    }
    ++shotsFired_;
}

void WeaponController::EndContinuous() {
    // Makes repeated calls do nothing, since several paths end here.
    if (continuousType_ < 0) return;
    continuousType_ = -1;
    if (auto audio = gameObject().GetComponent<AudioSource>(); audio && audio->loop) {
        audio->Stop();
        audio->loop = false;
    }
    SceneObject effect = continuous_;
    continuous_ = {};
    if (!effect) return;
    // A flame lets its last particles play out where they are; beams and arcs go at once.
    if (auto ps = effect.GetComponent<ParticleSystem>()) {
        ps->Stop();
        effect.SetParent({}, true);
        // With DespawnWhenSpent the object returns to the pool by itself once its particles are
        // gone; without it nothing else here would return it.
        if (!effect.GetComponent<DespawnWhenSpent>()) ShotPool::Despawn(engine(), effect);
        return;
    }
    ShotPool::Despawn(engine(), effect);
}

void WeaponController::Update() {
    const WeaponSpec* w = Current();
    if (!firing_ || !w || !w->shot) {
        if (continuousType_ >= 0 && (!firing_ || !w)) EndContinuous();
        return;
    }
    // An interval of zero or less marks a continuous weapon, which has no cooldown.
    if (w->fireInterval <= 0) {
        // A beam, arc or flame goes off while another turret stands in its way, and comes back after.
        SceneObject from = continuous_ && continuous_.activeSelf() ? continuous_ : PeekMuzzle();
        if (LineBlocked(from)) {
            EndContinuous();
            return;
        }
        // Also restarts when the effect was destroyed or put back in the pool while the trigger is
        // held.
        if (continuousType_ != type_ || !continuous_ || !continuous_.activeSelf()) {
            EndContinuous();
            StartContinuous(*w);
        }
        return;
    }
    cooldown_ -= engine().time().deltaTime();
    // At most a few shots per frame, so a long frame does not release a burst.
    for (int n = 0; cooldown_ <= 0 && n < 4; ++n) {
        if (LineBlocked(PeekMuzzle())) {
            // Held while another turret is in the line of fire; the next muzzle tries next frame.
            ++nextMuzzle_;
            break;
        }
        Shoot(*w);
        // Added rather than assigned, to carry the overshoot: with an interval of 0.1, a cooldown
        // of -0.25 fires three shots and leaves 0.05.
        cooldown_ += w->fireInterval;
    }
    // Drops the debt still left after the fourth shot, so it is not paid off in later frames.
    if (cooldown_ < 0) cooldown_ = 0;
}

void WeaponController::LateUpdate() {
    if (glows_.empty()) return;
    const WeaponSpec* w = Current();
    float dt = engine().time().deltaTime();
    sprites_.clear();
    for (Glow& g : glows_) {
        if (!w || !g.muzzle || g.left <= 0) continue;
        // Fades from 1 to 0 over the flash time; the lower bound avoids dividing by zero.
        float f = g.left / std::max(w->flashTime, 1e-3f);
        Color c = w->flashColor;
        sprites_.push_back({g.muzzle.position() + g.muzzle.forward() * (0.2f * w->flashSize),
                            w->flashSize * (0.6f + 0.4f * f),
                            {c.r * f, c.g * f, c.b * f, c.a * f},
                            true,
                            engine().random().Range(0.0f, 360.0f)});
        // Reduced after drawing, so a new glow is first seen at full strength.
        g.left -= dt;
    }
    std::erase_if(glows_, [](const Glow& g) { return g.left <= 0 || !g.muzzle; });
    if (!sprites_.empty()) engine().graphics().DrawBillboards(sprites_);
}

// Clearing the flag means a turret enabled again waits for a new Fire.
void WeaponController::OnDisable() {
    firing_ = false;
    EndContinuous();
}

void WeaponController::OnDestroy() {
    EndContinuous();
}

void WeaponController::RemoveTurret() {
    // Whatever sits on this socket is detached first, or it would be destroyed along with the
    // turret.
    if (socket2) socket2.DetachChildren();
    // Done before Destroy, as the effect is a child of the muzzle and would be lost to the pool.
    EndContinuous();
    engine().Destroy(gameObject());
}

void WeaponController::RemapReferences(const CloneMap& map) {
    for (SceneObject& m : muzzles) m = map.Map(m);
    rig = map.Map(rig);
    socket1 = map.Map(socket1);
    socket2 = map.Map(socket2);
}

}  // namespace eng
