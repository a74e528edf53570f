#include "game/camera_ui/BGM.h"

namespace game {

void BGM::Awake() {
    audioSource = gameObject().GetComponent<eng::AudioSource>();
    if (!audioSource) audioSource = gameObject().AddComponent<eng::AudioSource>();
}

void BGM::PlaySeCreate() {
    if (audioSource) audioSource->PlayOneShot(seCreate);
}

void BGM::PlaySeMissile() {
    if (audioSource) audioSource->PlayOneShot(seMissile);
}

}  // namespace game
