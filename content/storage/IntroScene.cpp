#include "content/storage/IntroScene.h"

#include "content/storage/StorageWidgets.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"
#include "game/storage/ButtonList.h"
#include "game/storage/Intro.h"
#include "game/storage/LevelManager.h"
#include "game/storage/LoaderButton.h"

namespace content {

void RegisterIntroTemplates(eng::Engine& e) {
    eng::SceneObject row = e.CreateTemplate(kSavedGameRowTemplate);
    row.AddComponent<eng::RectTransform>()->Place({0.5f, 1}, {0, 0}, {560, 64});
    row.AddComponent<eng::Image>()->color = {0.3f, 0.62f, 0.95f, 1};
    row.AddComponent<eng::Button>();
    row.AddComponent<game::LoaderButton>();
    eng::SceneObject text = e.CreateTemplateChild("Text", row);
    text.AddComponent<eng::RectTransform>()->Stretch(6);
    auto label = text.AddComponent<eng::Text>();
    label->fontSize = 28;
    label->bold = true;
}

void BuildIntroScene(eng::Engine& e) {
    eng::SceneObject camera = e.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    auto cam = camera.AddComponent<eng::Camera>();
    cam->clearFlags = eng::CameraClear::SolidColor;
    cam->backgroundColor = {0.1f, 0.12f, 0.18f, 1};

    e.CreateObject("LevelManager").AddComponent<game::LevelManager>()->gameScenes = SavedGameScenes();

    eng::SceneObject canvas = e.CreateObject("Canvas");
    canvas.AddComponent<eng::RectTransform>()->Stretch();
    canvas.AddComponent<eng::Canvas>();
    MakeLabel(e, canvas, "IntroTitle", "<b>SAVED GAMES</b>", {{0.5f, 1}, {0, -30}, {800, 80}}, 48);

    eng::SceneObject loadPanel =
        MakePanel(e, canvas, "LoadList", {{0.5f, 0.5f}, {0, 10}, {620, 480}}, {0.16f, 0.18f, 0.26f, 0.9f});
    eng::SceneObject scroll = e.CreateObject("ScrollPanel", loadPanel);
    scroll.AddComponent<eng::RectTransform>()->Place({0.5f, 1}, {0, -20}, {560, 0});
    auto list = loadPanel.AddComponent<game::ButtonList>();
    list->ButtonTemplate = e.FindTemplate(kSavedGameRowTemplate);

    eng::SceneObject intro = e.CreateObject("Intro");
    auto component = intro.AddComponent<game::Intro>();
    component->LoadPanel = loadPanel;
    eng::Ref<game::Intro> ref = component;
    MakeButton(e, canvas, "NewGame", "NEW GAME", {{0.5f, 0}, {0, 30}, {300, 70}}, [ref] {
        if (auto* i = ref.get()) i->StartNewGame();
    });
}

}  // namespace content
