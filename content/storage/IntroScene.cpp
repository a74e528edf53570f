/*
 * Builds the load screen in two steps, a row template and then a scene. The template must be
 * registered before the scene is built, because the button list looks it up by name. One
 * game::Intro component ties the scene together: it is given the list panel, the empty-list hint
 * and the delete dialog, and the NEW GAME, YES and NO buttons call back into it.
 */
#include "content/storage/IntroScene.h"

#include "content/storage/StorageWidgets.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"
#include "game/storage/ButtonList.h"
#include "game/storage/DeleteSaveButton.h"
#include "game/storage/Intro.h"
#include "game/storage/LevelManager.h"
#include "game/storage/ListScroller.h"
#include "game/storage/LoaderButton.h"

namespace content {

void RegisterIntroTemplates(eng::Engine& e) {
    eng::SceneObject row = e.CreateTemplate(kSavedGameRowTemplate);
    row.AddComponent<eng::RectTransform>()->Place({0.5f, 1}, {0, 0}, {560, 64});
    row.AddComponent<eng::Image>()->color = {0.3f, 0.62f, 0.95f, 1};
    row.AddComponent<eng::Button>();
    row.AddComponent<game::LoaderButton>();
    eng::SceneObject text = e.CreateTemplateChild("Text", row);
    // The caption spans the whole row less a margin of 6; the delete button is created after it
    // and lies over its right end.
    text.AddComponent<eng::RectTransform>()->Stretch(6);
    auto label = text.AddComponent<eng::Text>();
    label->fontSize = 28;
    label->bold = true;

    // The row's delete button, on its right end (the load screen names it "Delete <game>").
    eng::SceneObject remove = e.CreateTemplateChild("DeleteButton", row);
    // Anchored to the row's right edge, so it keeps to that end if the row's width changes; 48 of
    // the row's 64 units leave 8 above and below.
    remove.AddComponent<eng::RectTransform>()->Place({1, 0.5f}, {-8, 0}, {60, 48});
    remove.AddComponent<eng::Image>()->color = {0.85f, 0.25f, 0.22f, 1};
    remove.AddComponent<eng::Button>();
    remove.AddComponent<game::DeleteSaveButton>();
    eng::SceneObject cross = e.CreateTemplateChild("Text", remove);
    cross.AddComponent<eng::RectTransform>()->Stretch();
    auto crossLabel = cross.AddComponent<eng::Text>();
    crossLabel->text = std::string(1, 'X');
    crossLabel->fontSize = 26;
    crossLabel->bold = true;
}

void BuildIntroScene(eng::Engine& e) {
    eng::SceneObject camera = e.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    auto cam = camera.AddComponent<eng::Camera>();
    // The scene has no world objects, so the camera only needs to clear to a flat colour behind
    // the canvas.
    cam->clearFlags = eng::CameraClear::SolidColor;
    cam->backgroundColor = {0.1f, 0.12f, 0.18f, 1};

    e.CreateObject("LevelManager").AddComponent<game::LevelManager>()->gameScenes = SavedGameScenes();

    eng::SceneObject canvas = e.CreateObject("Canvas");
    canvas.AddComponent<eng::RectTransform>()->Stretch();
    canvas.AddComponent<eng::Canvas>();
    // Title, list and button keep their 16:9 arrangement in a centred block, so that an upright screen
    // shows them together rather than spread over its height.
    eng::SceneObject block = e.CreateObject("IntroBlock", canvas);
    block.AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {1280, 720});
    MakeLabel(e, block, "IntroTitle", "<b>SAVED GAMES</b>", {{0.5f, 1}, {0, -30}, {800, 80}}, 48);

    // 480 high and centred 10 above the middle of the 720-unit block, the list spans 130 to 610
    // from the bottom, which leaves the strip below it for NEW GAME and the one above for the
    // title.
    eng::SceneObject loadPanel =
        MakePanel(e, block, "LoadList", {{0.5f, 0.5f}, {0, 10}, {620, 480}}, {0.16f, 0.18f, 0.26f, 0.9f});
    eng::SceneObject scroll = e.CreateObject("ScrollPanel", loadPanel);
    // As wide as a row, 560, which leaves 30 units on each side of the 620-unit panel. It starts
    // with no height of its own.
    scroll.AddComponent<eng::RectTransform>()->Place({0.5f, 1}, {0, -20}, {560, 0});
    auto list = loadPanel.AddComponent<game::ButtonList>();
    list->ButtonTemplate = e.FindTemplate(kSavedGameRowTemplate);
    // The panel is the list's viewport: rows outside it are clipped, and it scrolls them.
    loadPanel.AddComponent<eng::RectMask>();
    loadPanel.AddComponent<game::ListScroller>()->margin = 20;

    eng::SceneObject intro = e.CreateObject("Intro");
    auto component = intro.AddComponent<game::Intro>();
    component->LoadPanel = loadPanel;
    component->emptyHint = MakeLabel(e, loadPanel, "NoSavedGames",
                                     "No saved games yet.\nPress NEW GAME, build something and SAVE it.",
                                     {{0.5f, 0.5f}, {0, 0}, {560, 120}}, 30);
    // The button handlers keep this reference and test it on each press, so a press does nothing
    // once the component is gone.
    eng::Ref<game::Intro> ref = component;
    MakeButton(e, block, "NewGame", "NEW GAME", {{0.5f, 0}, {0, 30}, {300, 70}}, [ref] {
        if (auto* i = ref.get()) i->StartNewGame();
    });

    // Asked before a saved game is deleted from the list.
    eng::SceneObject confirm = MakePanel(e, canvas, "DeleteConfirm", {{0.5f, 0.5f}, {0, 0}, {460, 260}},
                                         {0.2f, 0.24f, 0.32f, 0.98f});
    // The dialog is a child of the canvas made after the block, so it lies over the list and is
    // not clipped by the list's mask. Its question starts empty.
    component->deleteText =
        MakeLabel(e, confirm, "DeleteConfirmText", "", {{0.5f, 0.7f}, {0, 0}, {420, 110}}, 32)
            .GetComponent<eng::Text>();
    MakeButton(e, confirm, "ConfirmDelete", "YES", {{0.5f, 0.2f}, {-95, 0}, {160, 64}},
               [ref] {
                   if (auto* i = ref.get()) i->ConfirmDelete();
               },
               {0.85f, 0.25f, 0.22f, 1});
    MakeButton(e, confirm, "CancelDelete", "NO", {{0.5f, 0.2f}, {95, 0}, {160, 64}},
               [ref] {
                   if (auto* i = ref.get()) i->CancelDelete();
               },
               {0.55f, 0.55f, 0.6f, 1});
    component->deleteConfirm = confirm;
    confirm.SetActive(false);
}

}  // namespace content
