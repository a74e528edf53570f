#pragma once
// The raycast of a turret's shot: the nearest hit along its path that is not part of the turret that
// fired it, so a turret never pushes or damages itself (a homing rocket turned back at its own head,
// a turret tipped over). Other turrets, neighbours included, are hit like anything else.

#include "engine_api/Math.h"
#include "engine_api/Physics.h"

namespace game {

struct ShotRay {
    /// The object that fired `shot` (its turret), or none for a shot no turret fired.
    static eng::SceneObject Shooter(eng::SceneObject shot);
    /// True when the hit collider belongs to `shooter`: on it or on one of its children.
    static bool IsShooters(const eng::RaycastHit& hit, eng::SceneObject shooter);
    /// Like Physics::Raycast without triggers, passing through every collider of `shooter`.
    static bool Cast(eng::Physics& physics, const eng::Ray& ray, eng::RaycastHit& hit, float maxDistance,
                     int layerMask, eng::SceneObject shooter);
};

}  // namespace game
