#pragma once
// Pooling for the weapon-effects layer: shots and effects are taken from the scene's pool of inactive
// copies of their template and handed back instead of being destroyed, so a firing turret does not
// create and destroy objects every frame. Objects not made by a pool are simply destroyed.

#include <utility>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

class ShotPool : public ComponentT<ShotPool> {
  public:
    ShotPool() { receivesUpdates_ = false; }
    /// The scene's pool, created on first use. Finding it walks the scene: keep the handle.
    static Ref<ShotPool> Of(Engine& e);
    /// An active copy of `tmpl` at the pose (under `parent` when given): an idle one re-enabled, or a new
    /// one. None when `tmpl` is none. A template with an ImpactBurst is played from the one copy of it
    /// the pool keeps (made on first use), which is returned.
    SceneObject Spawn(SceneObject tmpl, Vector3 position, Quaternion rotation, SceneObject parent = {});
    /// Hands `obj` back to the pool it came from (deactivated, unparented), or destroys it when it came
    /// from none. Safe on none and on objects already handed back.
    static void Despawn(Engine& e, SceneObject obj);
    /// Idle copies held.
    int idleCount() const;
    /// Copies made so far (idle or in use).
    int createdCount() const { return created_; }

  private:
    friend class PooledObject;
    void TakeBack(SceneObject obj, SceneObject source);
    std::vector<std::pair<SceneObject, std::vector<SceneObject>>> idle_;
    /// The shared copy of each impact template (template, copy).
    std::vector<std::pair<SceneObject, SceneObject>> shared_;
    int created_ = 0;
};

/// Marks a pooled copy with its pool and the template it came from.
class PooledObject : public ComponentT<PooledObject> {
  public:
    PooledObject() { receivesUpdates_ = false; }
    Ref<ShotPool> pool;
    SceneObject source;
    bool idle = false;
    /// The object that fired this use of the copy (a turret's controller object), or none. A shot leaves
    /// the colliders of this object and its children alone, so a turret never hits itself. Cleared when
    /// the copy is handed back.
    SceneObject firedBy;
};

/// Hands its object back to its pool `lifeTime` game seconds after each activation (flashes, sparks).
/// Particle systems in its hierarchy restart on every activation.
class PooledEffect : public ComponentT<PooledEffect> {
  public:
    float lifeTime = 0.5f;
    void OnEnable() override;
    void Update() override;

  private:
    float age_ = 0;
};

/// Hands its object back to its pool once the particle system on it has stopped and its last particle
/// is gone (a flame jet that winds down after the turret stops).
class DespawnWhenSpent : public ComponentT<DespawnWhenSpent> {
  public:
    void Update() override;
};

}  // namespace eng
