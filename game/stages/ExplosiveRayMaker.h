#pragma once
// The explosive-ray tool: a tap on the scene casts a ray from the camera and sets off an explosion where
// it hits (or at the end of the ray), with the push, scorch decal and after-effects of the explosive
// projectiles but without a projectile. The effect template's tag picks the after-effect: "Collapse"
// pulls the pieces back, "DamageEffect" sets what was hit burning.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"

namespace game {

class ExplosiveRayMaker : public eng::ComponentT<ExplosiveRayMaker> {
  public:
    float ExplosionRadius = 20;
    float ExplosionForce = 100;
    /// Length of the tap ray.
    float MaxDistanceRay = 100;
    /// A ray that hits nothing causes no explosion.
    bool ExplosionOnlyOnRayCollision = false;
    /// The explosion effects to choose from; one is drawn per tap.
    std::vector<eng::SceneObject> ExplosionEffectsForRandom;
    /// Layers of the surfaces that receive the scorch decal.
    int ShowDecalOnLayer = eng::kDefaultRaycastLayers;
    /// Camera the tap ray starts from (the main camera when none).
    eng::Ref<eng::Camera> UsedCamera;
    /// Burning effect attached by a "DamageEffect" explosion.
    eng::SceneObject PlasmaDamagingEffect;
    int ShowPlasmaDamagingEffectOnLayer = eng::kAllLayers;
    /// Attach one burning effect per frame.
    bool DelayedPlasmaDamagingEffect = false;
    /// The last spawned explosion effect.
    eng::SceneObject _usedExplosionEffect;

    /// Seconds before the pull of a "Collapse" explosion, how long it lasts, and its force.
    static constexpr float kCollapseDelay = 0.3f, kCollapseDuration = 1.7f, kCollapseForce = 200;

    /// Spawns `explosionEffect` at `explosionPosition` and pushes every body within `explosionRadius`;
    /// starts the effect's after-effect.
    void ExplosionByRaycast(eng::SceneObject explosionEffect, eng::Vector3 explosionPosition,
                            float explosionRadius, float explosionForce);
    /// Turns the last effect's decal projector onto the surfaces around `explosionPosition` (aimed at
    /// the midpoint of the surface points found within one unit along the six axes), or hides it.
    void PlaceDecal(eng::Vector3 explosionPosition);

    void Start() override;
    void Update() override;

  private:
    eng::Coroutine Collapse(std::vector<eng::Ref<eng::Rigidbody>> bodies, eng::Vector3 centre);
    eng::Coroutine Burn(std::vector<eng::Ref<eng::Collider>> colliders);
    eng::SceneObject DrawEffect();
};

}  // namespace game
