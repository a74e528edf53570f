#pragma once
// Music and effect sounds of the game scene, on the object named "BGM". For now it plays the two
// effect sounds the placement controller asks for; the music comes with the camera and panel work.

#include "engine_api/Audio.h"
#include "engine_api/AudioClip.h"
#include "engine_api/Component.h"

namespace game {

class BGM : public eng::ComponentT<BGM> {
  public:
    /// The placement sound.
    eng::AudioClip seCreate;
    /// The missile sound.
    eng::AudioClip seMissile;
    /// The source on this object that plays the sounds; taken (or added) in Awake.
    eng::Ref<eng::AudioSource> audioSource;

    void Awake() override;
    /// Plays the placement sound once; nothing without a clip or a source.
    void PlaySeCreate();
    /// Plays the missile sound once; nothing without a clip or a source.
    void PlaySeMissile();
};

}  // namespace game
