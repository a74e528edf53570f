/*
 * Plays the scene's music and effect sounds, with the stored "BGM" value deciding whether music is
 * heard. Start applies that value to the source and the button, SwitchBGM reverses it, and
 * ChangeBGM swaps the clip and consults it before playing. Effects ignore it and fall back to the
 * music source when they have none of their own.
 */
#include "game/camera_ui/BGM.h"

#include "engine_api/Engine.h"
#include "engine_api/Widgets.h"

namespace game {

namespace {
constexpr const char* kKey = "BGM";
}

void BGM::Awake() {
    audioSource = gameObject().GetComponent<eng::AudioSource>();
    if (!audioSource) audioSource = gameObject().AddComponent<eng::AudioSource>();
}

bool BGM::musicOn() const {
    return engine().settings().GetInt(kKey, 1) != 0;
}

void BGM::Start() {
    audioSource = gameObject().GetComponent<eng::AudioSource>();
    if (auto* music = audioSource.get()) {
        if (musicOn())
            music->Play();
        else
            music->Stop();
        music->SetVolume(bgmVol);
    }
    ShowSwitch(musicOn());
}

void BGM::ShowSwitch(bool on) {
    const Picture& p = on ? BGM_ON : BGM_OFF;
    if (auto image = BGMSwitch.GetComponent<eng::Image>()) {
        image->texture = p.texture;
        image->color = p.color;
    }
    if (auto caption = BGMSwitch.GetComponentInChildren<eng::Text>(true)) caption->text = p.caption;
}

void BGM::PlaySeCreate() {
    eng::Ref<eng::AudioSource> s = seSource ? seSource : audioSource;
    if (s) s->PlayOneShot(seCreate);
}

void BGM::PlaySeMissile() {
    eng::Ref<eng::AudioSource> s = seSource ? seSource : audioSource;
    if (s) s->PlayOneShot(seMissile);
}

void BGM::SwitchBGM() {
    eng::AudioSource* music = audioSource.get();
    if (musicOn()) {
        if (music) music->Stop();
        ShowSwitch(false);
        engine().settings().SetInt(kKey, 0);
    } else {
        if (music) music->Play();
        ShowSwitch(true);
        engine().settings().SetInt(kKey, 1);
    }
}

void BGM::ChangeBGM(int clipNum) {
    eng::AudioSource* music = audioSource.get();
    if (!music) return;
    if (clipNum == 1) {
        // The result is kept, so later calls reuse it; an empty result is asked for again at the
        // next ChangeBGM(1).
        if (!symphony && symphonySource) symphony = symphonySource();
        music->clip = symphony;
        music->SetVolume(1);
        music->loop = false;
    } else {
        music->clip = bgm;
        music->SetVolume(bgmVol);
        music->loop = true;
    }
    // With music off, the clip, volume and loop flag are set all the same, so a later SwitchBGM
    // plays the piece selected here.
    if (engine().settings().GetInt(kKey, 1) == 1) music->Play();
}

}  // namespace game
