#pragma once
// An explosive projectile (a ball, a bomb): explodes on contact, after a fuse from its first frame or
// after a fuse from its first contact. The explosion spawns its effect, pushes every body in its radius
// away with one impulse, lays the effect's scorch decal on the surface below and removes the projectile,
// lowering the object count by one. A fuse can show a floating countdown above the projectile.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"
#include "game/stages/ExplosionType.h"

namespace game {

class Exploder : public eng::ComponentT<Exploder> {
  public:
    ExplosionType CurrentExplosionType = ExplosionType::ExplodeByCollision;
    /// Radius of the push, world units.
    float ExplosionRadius = 0;
    /// Strength of the push (an impulse).
    float ExplosionForce = 0;
    /// Shortest and longest fuse, seconds.
    float MinTimeBeforeExplode = 0;
    float MaxTimeBeforeExplode = 0;
    /// The visual explosion (template, optional); a decal projector among its children marks the ground.
    eng::SceneObject ExplosionEffect;
    /// Layers of the surfaces that receive the scorch decal.
    int ShowDecalOnLayer = eng::kDefaultRaycastLayers;
    /// Shows a floating countdown while the fuse burns.
    bool ShowTimerCanvas = false;
    /// The countdown panel (optional); holds a text label among its children.
    eng::SceneObject Canvas;

    // --- run-time state ---
    eng::SceneObject _usedExpEffect;
    eng::Ref<eng::Text> _text;
    /// Game time at which the fuse started.
    float _time = 0;
    bool _startExplode = false;
    bool _isAlreadyExplode = false;
    /// This projectile's fuse, drawn on its first frame.
    float _timeBeforeExplode = 0;
    /// Distance from the origin along any axis beyond which the projectile is removed.
    float _bounds = 1000;
    /// What the explosion found in its radius.
    std::vector<eng::Ref<eng::Collider>> BlownUpObjects;

    /// Height of the countdown panel above the projectile.
    static constexpr float kCanvasHeight = 2.5f;

    virtual ~Exploder() = default;
    /// Spawns the effect, pushes what is in the radius, lays the decal and removes the projectile.
    /// Once only; nothing for a projectile already on its way out (removed by something else this frame,
    /// which has then counted it).
    virtual void Explode();
    /// Lowers the object count by one and destroys the projectile.
    virtual void DestroyExploder();
    /// Turns the spawned effect's decal projector onto the surface below the projectile (parented to it,
    /// so the scorch moves with it), or hides the projector when no surface lies within one unit.
    void PlaceDecal();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision&) override;
    void RemapReferences(const eng::CloneMap& map) override;

  protected:
    /// True when the projectile may explode now (not yet exploded, not being removed).
    bool CanExplode() const;

  private:
    eng::Coroutine PrepareToExplode();
    void ShowingCanvas();
    void CheckOutOfBounds();
};

}  // namespace game
