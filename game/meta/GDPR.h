#pragma once
// Asks for consent to personalized ads where privacy-consent rules apply to the player: once by itself
// while the question is unanswered, and again whenever the player presses the reopen button. Where the
// rules do not apply, the button is hidden and nothing is asked.

#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Consent.h"
#include "engine_api/Coroutine.h"

namespace game {

class GDPR : public eng::ComponentT<GDPR> {
  public:
    /// The button that reopens the consent dialog.
    eng::SceneObject openGdprButton;
    /// The consent identifier the answer is stored under.
    static constexpr const char* ADS_PERSONALIZATION_CONSENT = "Ads";
    /// The privacy-policy pages listed in the dialog, partners' first and the maker's own last
    /// (supplied by the content).
    std::vector<eng::ConsentLink> privacyLinks;

    /// First frame: hides the button where the rules do not apply; otherwise shows it and asks when the
    /// question was never answered.
    void Start() override;
    /// Bound to the reopen button: asks again, whatever the current answer (not while a dialog is open).
    void ShowGDPRDialog();
    /// Writes a line to the log; nothing in the game calls it.
    void TermsOfServiceDialogClosed();
    /// Does nothing.
    void AnalyticsButtonClicked() {}

    void RemapReferences(const eng::CloneMap& map) override;

  private:
    /// Shows the dialog, waits (frame by frame) until the player closes it and logs the answer.
    eng::Coroutine ConsentSequence();
};

}  // namespace game
