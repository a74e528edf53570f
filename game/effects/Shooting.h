#pragma once
// A demo launcher: each press of the space key fires a copy of `spawnTemplate` from its object
// toward a random point around the world origin, with a push and a random spin.

#include "engine_api/Component.h"
#include "engine_api/SceneObject.h"

namespace game {

class Shooting : public eng::ComponentT<Shooting> {
  public:
    eng::SceneObject spawnTemplate;
    float randomSize = 5;
    float shootSpeed = 1000;

    void Update() override;
};

}  // namespace game
