/*
 * The first-frame question and the reopen button both run ConsentSequence, a coroutine that opens
 * the dialog and checks it once a frame until it is closed. The answer is then read back from the
 * stored consent, not from the dialog, and is only logged here.
 */
#include "game/meta/GDPR.h"

#include "engine_api/Engine.h"
#include "engine_api/Log.h"

namespace game {

void GDPR::Start() {
    eng::Consent consent(engine());
    bool applies = consent.RulesApply();
    // Set in both cases, so a button that was inactive in the scene appears where the rules apply.
    if (openGdprButton) openGdprButton.SetActive(applies);
    if (!applies) return;
    // A stored yes or no is left alone at start; changing it takes the reopen button.
    if (consent.Status(ADS_PERSONALIZATION_CONSENT) == eng::ConsentStatus::Unanswered)
        StartCoroutine(ConsentSequence());
}

void GDPR::ShowGDPRDialog() {
    // A second dialog over the first would store whichever is closed last.
    if (eng::Consent(engine()).OpenDialog()) return;
    StartCoroutine(ConsentSequence());
}

void GDPR::TermsOfServiceDialogClosed() {
    engine().log().Debug("Accepted Terms of Service");
}

eng::Coroutine GDPR::ConsentSequence() {
    eng::Consent consent(engine());
    eng::ConsentSection ads;
    ads.id = ADS_PERSONALIZATION_CONSENT;
    ads.title = "Ads Personalization";
    ads.description =
        "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, "
        "but they will no longer be tailored toward you.";
    ads.initiallyOn = true;
    eng::SceneObject dialog = consent.ShowDialog({ads}, privacyLinks);
    // The wait below also ends when this reference is empty, so a missing dialog cannot keep the
    // coroutine running forever.
    eng::Ref<eng::ConsentDialog> open = dialog.GetComponent<eng::ConsentDialog>();
    while (open && !open->closed()) co_await eng::NextFrame{};
    eng::ConsentStatus status = consent.Status(ADS_PERSONALIZATION_CONSENT);
    std::string name = eng::ConsentStatusName(status);
    // Every status other than Yes is logged as off, a question still unanswered included.
    engine().log().Debug(status == eng::ConsentStatus::Yes ? "Personalize on: " + name
                                                           : "Personalize off: " + name);
}

void GDPR::RemapReferences(const eng::CloneMap& map) {
    openGdprButton = map.Map(openGdprButton);
}

}  // namespace game
