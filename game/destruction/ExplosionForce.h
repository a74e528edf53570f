#pragma once
// The physical work of one blast: camera shake, the colliders in a sphere treated by tag (craft blocks
// freed and TNT lit, animals and targets damaged, demolition pieces detached), an impulse explosion
// force on every rigid body found, and one near or far explosion sound. Fires once, on the object's
// first frame or after a delay in game time.

#include <utility>
#include <vector>

#include "engine_api/Audio.h"
#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"

namespace game {

class UndoHistory;

class ExplosionForce : public eng::ComponentT<ExplosionForce> {
  public:
    /// Camera-shake profile of the blast.
    enum class ShakeMode { Normal = 0, Tiny = 1, Nuke = 2 };

  private:
    bool _delayedExplosionStarted = false;

  public:
    ShakeMode shakeMode = ShakeMode::Normal;
    /// Seconds of game time before the blast; 0 or less fires at once.
    float _explodeDelay = 0;
    /// Radius of the overlap sphere and of the explosion force, world units.
    float radius = 0;
    /// Strength of the explosion force (impulse).
    float power = 0;
    /// Upwards modifier of the explosion force.
    float upwardsBias = 0;
    /// The blast gives craft blocks rigid bodies and lights TNT.
    bool isCraftBomb = false;
    std::vector<eng::AudioClip> nearSounds;
    std::vector<eng::AudioClip> farSounds;
    /// The explosive that created this blast (set by SpawnDetonation); its own rigid body is not
    /// pushed, so an explosive that stays in the world is not thrown by its own bursts.
    eng::SceneObject spawnedBy;

    /// Fires the blast now, or starts the countdown when a delay is set.
    void Explode();
    /// Plays one clip of the near or far list by the camera's distance (nothing for an empty list).
    void PlayExplodeSound();

    /// True while a delayed blast counts down.
    bool delayedExplosionStarted() const { return _delayedExplosionStarted; }
    /// Number of times the blast fired (0 or 1).
    int fireCount() const { return fireCount_; }
    /// Index of the last clip played; -1 before any.
    int lastClipIndex() const { return _idx; }
    /// True when the last clip came from the near list.
    bool lastSoundWasNear() const { return lastNear_; }
    /// Camera distance below which a near sound plays.
    float distanceThreshold() const { return distanceThreshold_; }

    void Start() override;
    void Update() override;

  private:
    void Fire();
    void TreatCollider(const eng::Ref<eng::Collider>& collider);
    void PushCollider(const eng::Ref<eng::Collider>& collider);
    /// Pieces to detach per structure, gathered during the tag steps of one blast.
    std::vector<std::pair<eng::Ref<eng::RigidDemolition>, std::vector<eng::Ref<eng::Collider>>>>
        pendingDemolitions_;

    float distanceThreshold_ = 50;
    eng::Ref<eng::AudioSource> _soundComponent;
    std::vector<eng::Ref<eng::Collider>> _colliders;
    int _idx = -1;
    eng::Ref<eng::RigidDemolition> rigidScr;
    eng::Vector3 _explosionPosition;
    int fireCount_ = 0;
    bool lastNear_ = false;
    /// The scene's undo history during Fire (none in scenes without one).
    eng::Ref<UndoHistory> undo_;
};

}  // namespace game
