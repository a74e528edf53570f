#include "content/title/TitleScene.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

namespace content {

void BuildTitleScene(eng::Engine& e) {
    eng::SceneObject cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetPosition({0, 3, -10});
    cam.AddComponent<eng::Camera>();
    e.CreateObject("Sun").AddComponent<eng::Light>();

    eng::SceneObject canvas = e.CreateObject("Canvas");
    canvas.AddComponent<eng::RectTransform>()->Stretch();
    canvas.AddComponent<eng::Canvas>();

    eng::SceneObject title = e.CreateObject("Title", canvas);
    title.AddComponent<eng::RectTransform>()->Place({0.5f, 0.75f}, {0, 0}, {900, 140});
    auto text = title.AddComponent<eng::Text>();
    text->text = "<b>SANDBOX</b>";
    text->fontSize = 96;

    eng::SceneObject start = e.CreateObject("StartButton", canvas);
    start.AddComponent<eng::RectTransform>()->Place({0.5f, 0.35f}, {0, 0}, {360, 110});
    start.AddComponent<eng::Image>()->color = {0.98f, 0.62f, 0.18f, 1};
    auto button = start.AddComponent<eng::Button>();
    eng::Engine* engine = &e;
    // Starting the game fixes the simulation the sandbox is tuned for: a 0.01 s physics step and
    // strong gravity, so that things fall and topple briskly.
    button->onClick.AddListener([engine] {
        engine->graphics().SetQualityLevel(3);
        engine->time().SetFixedDeltaTime(0.01f);
        engine->physics().SetGravity({0, -100, 0});
        engine->scenes().LoadSceneAsync(1);
    });
    eng::SceneObject label = e.CreateObject("Text", start);
    label.AddComponent<eng::RectTransform>()->Stretch();
    auto lt = label.AddComponent<eng::Text>();
    lt->text = "<b>START</b>";
    lt->fontSize = 44;
}

}  // namespace content
