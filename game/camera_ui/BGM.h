#pragma once
// Music and effect sounds of the game scene, on the object named "BGM": the background music that the
// music button switches off and on (remembered under "BGM"), the show piece that can replace it, and
// the placement and missile sounds, which play whether the music is on or not.

#include <functional>
#include <string>

#include "engine_api/Audio.h"
#include "engine_api/AudioClip.h"
#include "engine_api/Component.h"
#include "engine_api/Graphics.h"

namespace game {

class BGM : public eng::ComponentT<BGM> {
  public:
    /// What the music button shows for one state: its picture, tint and caption.
    struct Picture {
        eng::Texture texture;
        eng::Color color = eng::Color::White();
        std::string caption;
    };
    /// The missile sound.
    eng::AudioClip seMissile;
    /// The source that plays the effect sounds; the music source when unset.
    eng::Ref<eng::AudioSource> seSource;
    /// The piece played once during the show.
    eng::AudioClip symphony;
    /// Gives the show piece when `symphony` is still empty at the first ChangeBGM(1) (a long piece can
    /// then be rendered only when needed); unset means no show piece.
    std::function<eng::AudioClip()> symphonySource;
    /// The normal, looping background music.
    eng::AudioClip bgm;
    /// The placement sound.
    eng::AudioClip seCreate;
    /// The music button; its Image and caption show BGM_ON or BGM_OFF.
    eng::SceneObject BGMSwitch;
    /// Pictures of the music button while music is on and off.
    Picture BGM_ON, BGM_OFF;
    /// Volume of the normal music.
    float bgmVol = 0.5f;
    /// The music source on this object; taken (or added) in Awake.
    eng::Ref<eng::AudioSource> audioSource;

    void Awake() override;
    /// Starts or stops the music by the stored choice and shows it on the button.
    void Start() override;
    /// Plays the placement sound once; nothing without a clip or a source.
    void PlaySeCreate();
    /// Plays the missile sound once; nothing without a clip or a source.
    void PlaySeMissile();
    /// Switches the music off when it is on (and on when off), stores the choice and shows it.
    void SwitchBGM();
    /// 1 selects the show piece (full volume, once); anything else the background music (looping).
    /// The selected clip starts from its beginning only while music is on.
    void ChangeBGM(int clipNum);
    /// True while the stored choice says music is on.
    bool musicOn() const;

  private:
    void ShowSwitch(bool on);
};

}  // namespace game
