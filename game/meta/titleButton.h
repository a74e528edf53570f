#pragma once
// The title screen's controller: counts the app's starts, leads into the game scene behind a loading
// screen, asks before quitting and opens the store and information pages.

#include <array>
#include <memory>
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Widgets.h"
#include "game/meta/ExitConfirm.h"

namespace game {

class titleButton : public eng::ComponentT<titleButton> {
  public:
    /// Page addresses (settings supplied by the content).
    std::string rateGameAndroidURL;
    std::string moreGamesAndroidURL;
    std::string privacyPolicyURL;
    std::string brimlowURL;
    /// The two sibling games' pages, in the order of the exit panel's pictures.
    std::array<std::string, 2> adAndroidURL;
    /// The rate button, hidden until the tenth start.
    eng::SceneObject rateButtonOb;
    /// The exit-question panel and its picture chooser.
    eng::SceneObject exitOb;
    eng::Ref<ExitConfirm> exitConfirm;
    /// The loading screen, its progress bar (0..1) and its animated caption.
    eng::SceneObject LoadingUi;
    eng::Ref<eng::Slider> Slider;
    eng::Ref<eng::Text> nowLoading;

    /// Counts this start under "STARTCOUNT"; from the tenth start shows the rate button.
    void Start() override;
    /// Quality level 3, a 0.01 s physics step and gravity (0, -100, 0), then the game scene.
    void GameButton();
    /// The game scene with the physics settings in force.
    void StartButton();
    /// Shows the loading screen and loads build index `scene` in the background.
    void LoadNextScene(int scene);
    void EndButton();
    void ReturnHome();
    void Exit();
    void RateButton();
    void MoreGamesButton();
    void PrivacyPolicyButton();
    void BrimlowButton();
    /// The sibling page matching the picture the exit panel shows.
    void QuorinButton();
    void QuorinAdIconButton();

    /// This start's number.
    int startCount() const { return startCount_; }

    void RemapReferences(const eng::CloneMap& map) override;

  private:
    int startCount_ = 0;
    std::shared_ptr<eng::AsyncOperation> async_;
    eng::Coroutine LoadSequence(int scene);
    eng::Coroutine CaptionSequence();
};

}  // namespace game
