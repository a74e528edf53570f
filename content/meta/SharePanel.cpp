/*
 * Creates the share manager, a hidden notice and two top-row buttons, and connects them. A press
 * goes to the manager, which holds the share page addresses and the notice's text and panel. The
 * number of posts is published as a report value.
 */
#include "content/meta/SharePanel.h"

#include "content/core/UiBuild.h"
#include "content/game/GameSceneContext.h"
#include "content/title/TitlePages.h"
#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"
#include "game/camera_ui/UIManager.h"
#include "game/meta/SNSManager.h"

namespace content {

void BuildSharePanel(eng::Engine& e, GameSceneContext& scene) {
    eng::SceneObject holder = e.CreateObject("SNSManager");
    auto sns = holder.AddComponent<game::SNSManager>();
    // The lookup runs once, here, so the UI manager has to exist before this panel is built.
    sns->uiManager = e.FindObjectOfType<game::UIManager>();
    sns->storeUrl = kRatePageUrl;
    sns->twitterShareUrl = kTwitterSharePage;
    sns->facebookShareUrl = kFacebookSharePage;

    eng::SceneObject toast = e.CreateObject("ShareToast", scene.canvas);
    // Just below the screen's centre, in the band clear of the pads and the climb buttons; it lets
    // presses through to the ground.
    toast.AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0, -58}, {760, 56});
    auto back = toast.AddComponent<eng::Image>();
    back->color = {0.08f, 0.09f, 0.13f, 0.92f};
    back->raycastTarget = false;
    eng::SceneObject label = e.CreateObject("Text", toast);
    label.AddComponent<eng::RectTransform>()->Stretch();
    auto text = label.AddComponent<eng::Text>();
    text->fontSize = 20;
    sns->toast = text;
    sns->toastPanel = toast;
    toast.SetActive(false);

    // The callbacks capture this reference and test it on each call. Once the manager is gone, a
    // press does nothing and the report gives 0.
    eng::Ref<game::SNSManager> s = sns;
    ui::TopRowButton(e, scene.canvas, "ShareTwitter", "Post", 686, {0.2f, 0.6f, 0.95f, 0.92f})
        ->onClick.AddListener([s] {
            if (s) s->OnClickTwitterButton();
        });
    ui::TopRowButton(e, scene.canvas, "ShareFacebook", "Share", 806, {0.25f, 0.35f, 0.75f, 0.92f})
        ->onClick.AddListener([s] {
            if (s) s->OnClickFSButton();
        });
    e.reportStatics().Add("sharePosts", [s]() -> eng::ReportStatics::Value {
        return static_cast<int64_t>(s ? s->posts() : 0);
    });
}

}  // namespace content
