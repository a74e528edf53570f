#include "game/destruction/ExplosionForce.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_api/AnimalAgent.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "game/core/GlobalVariables.h"
#include "game/destruction/EnemyRay.h"
#include "game/destruction/ShakeRequest.h"
#include "game/destruction/TNT.h"
#include "game/stages/StageManager.h"
#include "game/timecontrol/InstantReplay.h"
#include "game/timecontrol/UndoHistory.h"

namespace game {

namespace {

/// Damage an ordinary blast deals to an animal closer than kAnimalReach; a blast named "NUKE" deals
/// kNukeAnimalDamage to every animal in its sphere.
constexpr float kAnimalDamage = 20;
constexpr float kAnimalReach = 7;
constexpr float kNukeAnimalDamage = 100;
constexpr float kTargetDamage = 100;
/// Animals within this many blast radii run from a blast.
constexpr float kAlarmRadii = 3;
constexpr float kCountdownSlack = 1e-4f;

/// The shake profile a blast asks for; empty for an unknown mode.
std::string ShakeName(ExplosionForce::ShakeMode mode) {
    switch (mode) {
        case ExplosionForce::ShakeMode::Nuke:
            return "Nuke";
        case ExplosionForce::ShakeMode::Tiny:
            return "Missile";
        case ExplosionForce::ShakeMode::Normal:
            return "Normal";
    }
    return {};
}

}  // namespace

void ExplosionForce::Start() {
    _soundComponent = gameObject().GetComponent<eng::AudioSource>();
    Explode();
}

void ExplosionForce::Update() {
    if (_soundComponent) _soundComponent->SetPitch(engine().time().timeScale());
    if (_delayedExplosionStarted) {
        _explodeDelay -= engine().time().deltaTime();
        // Frame times in single precision add up a little short; a remainder below a tenth of a
        // millisecond counts as run out, so a 1.5 s delay fires on the frame that reaches 1.5 s.
        if (_explodeDelay <= kCountdownSlack) _explodeDelay = 0;
        if (_explodeDelay <= 0) Explode();
    }
}

void ExplosionForce::Explode() {
    if (_explodeDelay > 0) {
        _delayedExplosionStarted = true;
        return;
    }
    Fire();
    _delayedExplosionStarted = false;
    _explodeDelay = 0;
}

void ExplosionForce::Fire() {
    ++fireCount_;
    eng::Engine& e = engine();
    // The blast and all it moves, frees, lights and breaks is one undoable step.
    undo_ = UndoHistory::Of(e);
    if (undo_) undo_->NoteBlast();
    if (GlobalVariables::isShakeCamera && !StageManager::isCinemaMode) {
        std::string mode = ShakeName(shakeMode);
        if (!mode.empty()) RequestCameraShake(e, mode);
    }

    _explosionPosition = gameObject().position();
    _colliders = e.physics().OverlapSphere(_explosionPosition, radius);
    // The craft and tag steps run for every collider first and the force step for every collider
    // after them. Pieces of one structure are detached together: the final pieces, clusters and
    // pushes are the same as one piece at a time, but the structure's body is rebuilt once, not once
    // per piece.
    pendingDemolitions_.clear();
    for (const eng::Ref<eng::Collider>& c : _colliders)
        if (c && !c.gameObject().isDestroying()) TreatCollider(c);
    for (auto& [demolition, pieces] : pendingDemolitions_)
        if (demolition) demolition->DemolishConnectedCluster(pieces);
    pendingDemolitions_.clear();
    for (const eng::Ref<eng::Collider>& c : _colliders)
        if (c && !c.gameObject().isDestroying()) PushCollider(c);
    // Herds within a few blast radii run from it (after the damage, so the hurt are counted first).
    eng::AnimalAgent::Alarm(e, _explosionPosition, radius * kAlarmRadii);
    PlayExplodeSound();
    NoteBlastForReplay(e, _explosionPosition, radius);
}

void ExplosionForce::TreatCollider(const eng::Ref<eng::Collider>& collider) {
    eng::Engine& e = engine();
    eng::SceneObject obj = collider.gameObject();

    // Craft step: a loose craft block becomes a free body; a TNT block also starts its fuse.
    if (isCraftBomb && obj.CompareTag("Craft") && !obj.GetComponent<eng::Rigidbody>()) {
        if (undo_) undo_->NoteChange(obj);
        eng::Ref<eng::Rigidbody> rb = obj.AddComponent<eng::Rigidbody>();
        rb->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
        if (obj.name().find("TNT") != std::string::npos) {
            eng::Ref<TNT> tnt = obj.GetComponent<TNT>();
            if (!tnt) {
                // A TNT block made without its fuse still burns like one.
                e.log().Warning("ExplosionForce: craft block '" + obj.name() + "' had no TNT component");
                tnt = obj.AddComponent<TNT>();
            }
            tnt->ExplodeTNT();
        }
    }

    // Tag step: the first matching tag wins.
    if (obj.CompareTag("Animal")) {
        if (undo_) undo_->NoteChange(obj);
        eng::Ref<eng::AnimalAgent> agent = obj.GetComponent<eng::AnimalAgent>();
        if (!agent) {
            e.log().Warning("ExplosionForce: animal '" + obj.name() + "' has no agent");
        } else if (gameObject().name() == "NUKE") {
            agent->ApplyDamage(kNukeAnimalDamage);
        } else if (eng::Vector3::Distance(obj.position(), gameObject().position()) < kAnimalReach) {
            agent->ApplyDamage(kAnimalDamage);
        }
    } else if (obj.CompareTag("Breakable")) {
        eng::Ref<eng::Rigidbody> body = collider->attachedRigidbody();
        eng::SceneObject holder = body ? body.gameObject() : obj;
        rigidScr = holder.GetComponent<eng::RigidDemolition>();
        if (rigidScr && rigidScr->objectType == eng::DemolitionObjectType::ConnectedCluster) {
            auto it = std::find_if(pendingDemolitions_.begin(), pendingDemolitions_.end(),
                                   [&](const auto& p) { return p.first == rigidScr; });
            if (it == pendingDemolitions_.end()) {
                if (undo_) undo_->NoteChange(holder);
                pendingDemolitions_.push_back({rigidScr, {collider}});
            } else {
                it->second.push_back(collider);
            }
        }
    } else if (obj.CompareTag("EnemyRay")) {
        if (undo_) undo_->NoteChange(obj);
        if (auto target = obj.GetComponent<EnemyRay>())
            target->ApplyDamage(kTargetDamage);
        else
            e.log().Warning("ExplosionForce: target '" + obj.name() + "' has no EnemyRay component");
    }
}

void ExplosionForce::PushCollider(const eng::Ref<eng::Collider>& collider) {
    // Force step: the body on the collider's own object only; the spawning explosive's own body is
    // left alone (a present would otherwise climb about 1,000 units on its ten bursts).
    eng::SceneObject obj = collider.gameObject();
    if (spawnedBy && obj == spawnedBy) return;
    if (eng::Ref<eng::Rigidbody> rb = obj.GetComponent<eng::Rigidbody>())
        rb->AddExplosionForce(power, _explosionPosition, radius, upwardsBias, eng::ForceMode::Impulse);
}

void ExplosionForce::PlayExplodeSound() {
    eng::Engine& e = engine();
    eng::SceneObject cam = e.graphics().mainCamera().gameObject();
    if (!cam) cam = e.FindWithTag("MainCamera");
    float distance = cam ? eng::Vector3::Distance(cam.position(), gameObject().position()) : eng::kInfinity;
    lastNear_ = distance < distanceThreshold_;
    const std::vector<eng::AudioClip>& clips = lastNear_ ? nearSounds : farSounds;
    if (clips.empty()) return;
    // The engine's draw includes 1; the last clip takes that end too.
    float r = e.random().value();
    int n = static_cast<int>(clips.size());
    _idx = std::min(static_cast<int>(std::floor(r * static_cast<float>(n))), n - 1);
    if (_soundComponent) _soundComponent->PlayOneShot(clips[_idx]);
}

}  // namespace game
