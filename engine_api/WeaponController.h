#pragma once
// The weapon controller of the weapon-effects layer: one per turret. It holds one weapon description per
// weapon type and fires the current type from its muzzles: pooled projectiles and one-shot beams at the
// weapon's rate, or one continuous effect (beam, arc, flame) for as long as it fires. Each kind has its
// own muzzle flash and sound. The shot objects carry their own hit behaviour; the controller only places
// them (pointing along the muzzle, aimed at the rig's target) and takes them back.

#include <vector>

#include "engine_api/AudioClip.h"
#include "engine_api/Component.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"

namespace eng {

class TurretRig;
class ShotPool;

enum class WeaponKind { Projectile, Beam, Lightning, Flame };

/// One weapon type as the designer sets it up.
struct WeaponSpec {
    WeaponKind kind = WeaponKind::Projectile;
    /// The template of one shot (projectile, beam, arc or flame jet).
    SceneObject shot;
    /// The template of an effect shown at the muzzle per shot (none for no effect).
    SceneObject muzzleFlash;
    /// A glow drawn at the muzzle for `flashTime` seconds per shot, without any object (0 size = none).
    float flashSize = 0;
    Color flashColor{1, 0.75f, 0.3f, 1};
    float flashTime = 0.06f;
    /// Seconds between shots; 0 makes one continuous effect that lasts while firing.
    float fireInterval = 0.1f;
    /// Random deviation of each shot, degrees.
    float spread = 0;
    /// Continuous effects stay attached to the muzzle; shots fly free.
    bool attach = false;
    /// Per shot (or looped while a continuous effect lasts).
    AudioClip sound;
    float volume = 0.6f;
};

class WeaponController : public ComponentT<WeaponController> {
  public:
    WeaponController() = default;
    WeaponController(const WeaponController& o);
    /// Weapon descriptions by type index.
    std::vector<WeaponSpec> weapons;
    /// Where shots leave (their forward is the shot direction); used in turn.
    std::vector<SceneObject> muzzles;
    /// The rig that aims the muzzles (its target is handed to homing shots).
    Ref<TurretRig> rig;
    /// Sockets that hold parts of the turret; the second one holds what stays in the scene when the
    /// turret is removed.
    SceneObject socket1, socket2;

    /// Chooses the weapon type (out-of-range types are kept but fire nothing); a running fire goes on with
    /// the new type.
    void SetWeaponType(int type);
    int weaponType() const { return type_; }
    /// Starts firing the current weapon.
    void Fire();
    /// Stops firing: continuous effects wind down, no further shots.
    void Stop();
    bool isFiring() const { return firing_; }
    /// Shots and effects started since creation (for tests and reports).
    int shotsFired() const { return shotsFired_; }
    /// Removes the turret: what the second socket holds stays in the scene, the controller's object goes.
    void RemoveTurret();

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    const WeaponSpec* Current() const;
    ShotPool& Pool();
    void Shoot(const WeaponSpec& w);
    void StartContinuous(const WeaponSpec& w);
    void EndContinuous();
    SceneObject NextMuzzle();
    /// Tells a shot just spawned which turret fired it (its hits skip this turret's colliders).
    void MarkFiredBy(SceneObject shot);
    /// True when `point` lies on or in one of this turret's colliders. A guided shot is never sent at
    /// such a point (the player pointing at the turret itself): its hits pass through its own turret,
    /// so it could only circle it; it flies on straight instead.
    bool IsOwnPart(Vector3 point);
    static constexpr float kOwnPartReach = 0.05f;
    /// True when `point` lies on or in a collider of `turret` or its children.
    bool IsPartOf(Vector3 point, SceneObject turret);
    /// The nearest object from `o` up its parents that carries a weapon controller (a turret), or none.
    static SceneObject TurretOf(SceneObject o);
    /// True when the line of fire from `muzzle` (along its forward, up to the aim point) first meets
    /// another turret that is not the one aimed at: a turret holds its fire then, so a back row never
    /// shoots the row in front of it in the back. Aiming at a turret itself still fires at it.
    bool LineBlocked(SceneObject muzzle);
    /// How far the line of fire is looked along without an aim point.
    static constexpr float kBlockReach = 200;
    /// The muzzle the next shot leaves from.
    SceneObject PeekMuzzle() const;
    int type_ = 0;
    bool firing_ = false;
    float cooldown_ = 0;
    size_t nextMuzzle_ = 0;
    int shotsFired_ = 0;
    /// The scene's shot pool, found once.
    Ref<ShotPool> pool_;
    /// The continuous effect now attached, and the type it belongs to.
    SceneObject continuous_;
    int continuousType_ = -1;
    /// The muzzle glows now shown: muzzle and seconds left.
    struct Glow {
        SceneObject muzzle;
        float left = 0;
    };
    std::vector<Glow> glows_;
    std::vector<Billboard> sprites_;
};

}  // namespace eng
