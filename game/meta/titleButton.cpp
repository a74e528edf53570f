/*
 * Runs the title screen: it counts the start, sets up or skips the physics hand-over, and starts
 * the load of the game scene. Both start buttons end in LoadNextScene, which launches two
 * coroutines side by side: one loads and feeds the progress bar, the other animates the caption.
 * They share async_, the handle of the running load, which also blocks a second load.
 */
#include "game/meta/titleButton.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "game/core/StartPhysics.h"

namespace game {

void titleButton::Start() {
    // A hand-over from an earlier visit ends here: only the game button makes one.
    StartPhysics::Clear(engine());
    // A missing setting reads as 0, so the first start stores 1; the tenth stores 10, the first
    // value above 9.
    startCount_ = engine().settings().GetInt("STARTCOUNT", 0) + 1;
    engine().settings().SetInt("STARTCOUNT", startCount_);
    if (startCount_ > 9 && rateButtonOb) rateButtonOb.SetActive(true);
    eng::Engine* e = &engine();
    // The report captures the engine pointer and not this component, so it does not depend on the
    // component's lifetime.
    engine().reportStatics().Add("openedPages", [e]() -> eng::ReportStatics::Value {
        std::string all;
        for (const std::string& url : e->pages().opened()) all += (all.empty() ? "" : " ") + url;
        return all;
    });
}

void titleButton::GameButton() {
    engine().graphics().SetQualityLevel(3);
    // The hand-over below repeats this step and the downward gravity, so the values must be
    // changed together.
    engine().time().SetFixedDeltaTime(0.01f);
    engine().physics().SetGravity({0, -100, 0});
    // The game scene keeps this step and gravity instead of starting with its own.
    StartPhysics::HandOver(engine(), 0.01f, -100);
    LoadNextScene(1);
}

void titleButton::StartButton() {
    LoadNextScene(1);
}

void titleButton::LoadNextScene(int scene) {
    // A second press while loading would start a second load of the same scene.
    if (async_) return;
    if (LoadingUi) LoadingUi.SetActive(true);
    StartCoroutine(LoadSequence(scene));
    StartCoroutine(CaptionSequence());
}

eng::Coroutine titleButton::LoadSequence(int scene) {
    // A null result leaves async_ empty, so LoadNextScene does not treat the load as running.
    async_ = engine().scenes().LoadSceneAsync(scene);
    if (!async_) co_return;
    // The report follows the load even after this scene (and this component) is gone.
    std::shared_ptr<eng::AsyncOperation> op = async_;
    engine().reportStatics().Add(
        "loadProgress", [op]() -> eng::ReportStatics::Value { return static_cast<double>(op->progress); });
    while (!async_->isDone) {
        if (Slider) Slider->SetValue(async_->progress);
        co_await eng::NextFrame{};
    }
}

// One round of the four captions takes 4 x 0.1 = 0.4 seconds; the loop has no exit of its own.
eng::Coroutine titleButton::CaptionSequence() {
    static const char* const kCaptions[] = {"NowLoading", "NowLoading.", "NowLoading..", "NowLoading..."};
    for (;;)
        for (const char* caption : kCaptions) {
            if (nowLoading) nowLoading->text = caption;
            co_await eng::WaitForSeconds{0.1};
        }
}

void titleButton::EndButton() {
    if (exitOb) exitOb.SetActive(true);
}

void titleButton::ReturnHome() {
    if (exitOb) exitOb.SetActive(false);
}

void titleButton::Exit() {
    engine().Quit();
}

void titleButton::RateButton() {
    engine().pages().Open(rateGameAndroidURL);
}

void titleButton::MoreGamesButton() {
    engine().pages().Open(moreGamesAndroidURL);
}

void titleButton::PrivacyPolicyButton() {
    engine().pages().Open(privacyPolicyURL);
}

void titleButton::BrimlowButton() {
    engine().pages().Open(brimlowURL);
}

void titleButton::QuorinButton() {
    int i = exitConfirm ? exitConfirm->adNum : 0;
    // The array holds two addresses, so a picture number other than 0 or 1 falls back to the
    // first.
    if (i < 0 || i >= static_cast<int>(adAndroidURL.size())) i = 0;
    engine().pages().Open(adAndroidURL[i]);
}

void titleButton::QuorinAdIconButton() {
    engine().pages().Open(adAndroidURL[0]);
}

// A scene or component reference added to this class needs its own line here; the addresses are
// plain strings and need none.
void titleButton::RemapReferences(const eng::CloneMap& map) {
    rateButtonOb = map.Map(rateButtonOb);
    exitOb = map.Map(exitOb);
    exitConfirm = map.Map(exitConfirm);
    LoadingUi = map.Map(LoadingUi);
    Slider = map.Map(Slider);
    nowLoading = map.Map(nowLoading);
}

}  // namespace game
