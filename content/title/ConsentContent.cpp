/*
 * Creates the consent controller, gives it the reopen button and the captions and addresses from
 * the shared link table, and makes that button show the dialog. It also registers a report entry
 * that names the stored consent status.
 */
#include "content/title/ConsentContent.h"

#include "content/title/TitlePages.h"
#include "engine_api/Consent.h"
#include "engine_api/Engine.h"
#include "engine_api/Widgets.h"
#include "game/meta/GDPR.h"

namespace content {

void BuildConsent(eng::Engine& e, eng::SceneObject openButton) {
    auto gdpr = e.CreateObject("GDPR").AddComponent<game::GDPR>();
    gdpr->openGdprButton = openButton;
    for (const PrivacyLink& link : kConsentPrivacyLinks)
        gdpr->privacyLinks.push_back({link.caption, link.url});
    eng::Ref<game::GDPR> g = gdpr;
    if (auto button = openButton.GetComponent<eng::Button>())
        button->onClick.AddListener([g] {
            if (g) g->ShowGDPRDialog();
        });
    // The stored answer, for scripted runs.
    eng::Engine* engine = &e;
    // The status is read inside the callback, so a changed answer is not masked by the one at
    // build time.
    e.reportStatics().Add("adsConsent", [engine]() -> eng::ReportStatics::Value {
        return std::string(
            eng::ConsentStatusName(eng::Consent(*engine).Status(game::GDPR::ADS_PERSONALIZATION_CONSENT)));
    });
}

}  // namespace content
