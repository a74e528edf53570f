#pragma once
// The shooting tool: a tap throws an explosive projectile from where the camera stood at start-up
// towards the tapped point, with the throw sound.

#include <vector>

#include "engine_api/Audio.h"
#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace game {

class ExplosiveShotController : public eng::ComponentT<ExplosiveShotController> {
  public:
    /// Projectile templates (each carries an Exploder and a rigid body); one is drawn per tap.
    std::vector<eng::SceneObject> ExplosivesTemplates;
    /// Impulse per unit of direction.
    float ThrowPower = 30;
    /// The main camera's position on the first frame.
    eng::Vector3 _cameraPosition;
    /// The throw sound (on the same object).
    eng::Ref<eng::AudioSource> _audio;

    void Start() override;
    void Update() override;
    /// Throws one projectile; it counts as one object until it explodes or leaves the world.
    void Shoot();
};

}  // namespace game
