#pragma once
// Lays the particles of its object's particle system out as a grid on its first frame: `width` columns
// by `height` rows, one unit apart, each of size 2 and turned at random.

#include "engine_api/Component.h"

namespace game {

class ParticleController : public eng::ComponentT<ParticleController> {
  public:
    int width = 3;
    int height = 4;

    void Start() override;
};

}  // namespace game
