#pragma once
// Removes its object once its particle system (on it or a child) has stopped and its sound source has
// finished, whichever of the two it has.

#include "engine_api/Audio.h"
#include "engine_api/Component.h"
#include "engine_api/ParticleSystem.h"

namespace game {

class DestroyerParticle : public eng::ComponentT<DestroyerParticle> {
  public:
    eng::Ref<eng::ParticleSystem> _particle;
    eng::Ref<eng::AudioSource> _audio;

    void Start() override;
    void Update() override;
};

}  // namespace game
