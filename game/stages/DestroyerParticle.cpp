/*
 * Looks up both effects once, then polls them each frame and destroys the object when neither is
 * running.
 */
#include "game/stages/DestroyerParticle.h"

#include "engine_api/Engine.h"

namespace game {

void DestroyerParticle::Start() {
    _particle = gameObject().GetComponentInChildren<eng::ParticleSystem>();
    _audio = gameObject().GetComponent<eng::AudioSource>();
}

void DestroyerParticle::Update() {
    if (gameObject().isDestroying()) return;
    // A missing part counts as finished.
    bool particlesDone = !_particle || !_particle->IsAlive();
    bool soundDone = !_audio || !_audio->isPlaying();
    if (particlesDone && soundDone) engine().Destroy(gameObject());
}

}  // namespace game
