#pragma once
// A shell that flies for `bombTime` seconds, then turns into `spawnTemplate` (a burst) facing a
// random way and disappears.

#include "engine_api/Component.h"
#include "engine_api/SceneObject.h"

namespace game {

class Bullet : public eng::ComponentT<Bullet> {
  public:
    eng::SceneObject spawnTemplate;
    float bombTime = 1;
    float time = 0;

    void Update() override;
};

}  // namespace game
