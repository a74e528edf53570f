#pragma once
// The falling-balls tool: a tap drops an explosive projectile into the scene, 18 units along the tap ray
// in front of the camera or at a random point of a box.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"

namespace game {

class ExplosiveFallingBallsController : public eng::ComponentT<ExplosiveFallingBallsController> {
  public:
    /// Projectile templates (each carries an Exploder); one is drawn per tap.
    std::vector<eng::SceneObject> ExplosivesTemplates;
    bool RandomSpawn = false;
    eng::Vector3 MinRandomSpawnPoint, MaxRandomSpawnPoint;
    /// Camera the tap ray starts from (the main camera when none).
    eng::Ref<eng::Camera> UsedCamera;
    eng::Vector3 _currentSpawnPoint;

    /// Distance along the tap ray at which a ball appears.
    static constexpr float kSpawnDistance = 18;

    void Start() override;
    void Update() override;
    /// Drops one projectile; it counts as one object until it explodes or leaves the world.
    void Fall();
};

}  // namespace game
