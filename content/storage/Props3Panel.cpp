/*
 * Lays out one button per craft entry in a six-column grid, sizes the panel to fit, and connects
 * it to the createCube controller. Handlers look the controller up at each press, so it need not
 * exist when the panel is built. Opening and closing go through the controller once it holds an
 * animator for this panel; otherwise they set the panel's own "isOpen" rule.
 */
#include "content/storage/Props3Panel.h"

#include <string>

#include "content/core/UiBuild.h"
#include "content/game/GameSceneContext.h"
#include "content/storage/CraftBlocks.h"
#include "content/storage/StorageWidgets.h"
#include "engine_api/Animator.h"
#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "game/core/createCube.h"

namespace content {
namespace {

constexpr int kColumns = 6;
constexpr eng::Vector2 kButtonSize{130, 56};
constexpr float kGap = 10;

// Tries the object in the scene context first, then the one named "CreateCube". Callers must test
// the result before using it.
eng::Ref<game::createCube> Controller(eng::Engine& e, const GameSceneContext& scene) {
    if (auto c = scene.createCube.GetComponent<game::createCube>()) return c;
    return e.Find("CreateCube").GetComponent<game::createCube>();
}

}  // namespace

void BuildProps3Panel(eng::Engine& e, GameSceneContext& scene) {
    const auto& entries = CraftEntries();
    // Rounds up so that a partly filled last row counts: 12 entries give 2 rows, 13 give 3.
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    const float width = kColumns * (kButtonSize.x + kGap) + kGap;
    // The extra 70 units hold the CLOSE button, which is 50 high and 12 above the bottom edge. Two
    // rows give 2 * 66 + 10 + 70 = 212.
    const float height = rows * (kButtonSize.y + kGap) + kGap + 70;

    eng::SceneObject panel = MakePanel(e, scene.canvas, "Props3Panel", {{0.5f, 0}, {0, 20}, {width, height}},
                                       {0.12f, 0.14f, 0.2f, 0.92f});
    // Slides up from below the screen; closing slides it back down and hides it.
    auto animator = panel.AddComponent<eng::Animator>();
    animator->useUnscaledTime = true;
    animator->states["Open"] = {{0, 20}, {1, 1, 1}, 0.2f, false};
    animator->states["Close"] = {{0, -height - 20}, {1, 1, 1}, 0.2f, true};
    animator->boolRules["isOpen"] = {"Open", "Close"};
    // Starts at the "Close" position, so the first opening slides in too instead of starting from
    // the open place MakePanel gave it.
    panel.GetComponent<eng::RectTransform>()->anchoredPosition = {0, -height - 20};

    eng::Engine* engine = &e;
    // The handlers run after this function has returned, so they hold a copy of the context rather
    // than the reference; the engine itself must outlive them.
    GameSceneContext context = scene;
    eng::Ref<eng::Animator> panelAnimator = animator;
    for (size_t i = 0; i < entries.size(); ++i) {
        const CraftEntry& entry = entries[i];
        int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Offsets are from the panel's centre: at a width of 850, column 0 lies at -350 and column
        // 5 at 350.
        float x = -width / 2 + kGap + kButtonSize.x / 2 + column * (kButtonSize.x + kGap);
        float y = height / 2 - kGap - kButtonSize.y / 2 - row * (kButtonSize.y + kGap);
        int prop = entry.propNumber;
        MakeButton(e, panel, "Craft (" + std::to_string(prop) + ")", entry.label,
                   {{0.5f, 0.5f}, {x, y}, kButtonSize},
                   [engine, context, prop] {
                       if (auto c = Controller(*engine, context)) c->PropsModeSelect(2, prop);
                   },
                   {0.3f, 0.62f, 0.95f, 1});
    }
    MakeButton(e, panel, "closeProps3", "CLOSE", {{0.5f, 0}, {0, 12}, {200, 50}},
               [engine, context, panelAnimator] {
                   if (auto c = Controller(*engine, context); c && c->animatorProps3) {
                       c->OnButtonClick("closeProps3");
                   } else if (auto* a = panelAnimator.get()) {
                       a->SetBool("isOpen", false);
                   }
               });
    panel.SetActive(false);

    // Under the panels, so that it steps aside with the other half-covered buttons while a prop panel
    // (this one included) is open.
    MakeButton(e, ui::UnderPanels(scene.canvas), "openProps3", "BLOCKS", {{0, 0}, {20, 20}, {140, 60}},
               [engine, context, panel, panelAnimator] {
                   // Activated before the animation is started, because the panel begins hidden
                   // and each finished "Close" hides it again.
                   panel.SetActive(true);
                   if (auto c = Controller(*engine, context); c && c->animatorProps3) {
                       c->OnButtonClick("openProps3");
                   } else if (auto* a = panelAnimator.get()) {
                       a->SetBool("isOpen", true);
                   }
               });

    // The templates are indexed by prop number, which is why the buttons pass that number and not
    // their grid position.
    if (auto c = Controller(e, scene)) {
        c->propsPref3 = CraftPropTemplates(e);
        c->animatorProps3 = animator;
    }
}

}  // namespace content
