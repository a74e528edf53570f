#include "content/title/TitleScene.h"

#include <cmath>
#include <string>

#include "content/game/FarGround.h"
#include "content/samples/SampleStage.h"
#include "content/title/ConsentContent.h"
#include "content/title/TitleBackdrop.h"
#include "content/title/TitlePages.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Textures.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"
#include "game/meta/ExitConfirm.h"
#include "game/meta/titleButton.h"

namespace content {

namespace {

eng::SceneObject Element(eng::Engine& e, const std::string& name, eng::SceneObject parent,
                         eng::Vector2 anchor, eng::Vector2 offset, eng::Vector2 size) {
    eng::SceneObject o = e.CreateObject(name, parent);
    o.AddComponent<eng::RectTransform>()->Place(anchor, offset, size);
    return o;
}

eng::Ref<eng::Text> Label(eng::Engine& e, eng::SceneObject parent, const std::string& text, float size,
                          const std::string& name = "Text") {
    eng::SceneObject o = e.CreateObject(name, parent);
    o.AddComponent<eng::RectTransform>()->Stretch();
    auto t = o.AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    return t;
}

eng::Ref<eng::Button> MakeButton(eng::Engine& e, const std::string& name, eng::SceneObject parent,
                                 eng::Vector2 anchor, eng::Vector2 offset, eng::Vector2 size,
                                 eng::Color color, const std::string& caption, float fontSize) {
    eng::SceneObject o = Element(e, name, parent, anchor, offset, size);
    auto img = o.AddComponent<eng::Image>();
    img->color = color;
    img->cornerRadius = 18;
    auto b = o.AddComponent<eng::Button>();
    Label(e, o, caption, fontSize);
    return b;
}

/// A promotion picture: a diagonal two-colour band with a bright disc, standing for a sibling game.
eng::Texture PromotionPicture(eng::Color a, eng::Color b) {
    auto t = std::make_shared<eng::TextureData>();
    t->width = 128;
    t->height = 64;
    t->repeat = false;
    t->pixels.resize(128 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            float f = (x + y) / 191.0f;
            float dx = x - 92.0f, dy = y - 30.0f;
            bool disc = dx * dx + dy * dy < 300;
            uint8_t* p = &t->pixels[(y * 128 + x) * 4];
            p[0] = static_cast<uint8_t>(255 * (disc ? 1 : a.r + (b.r - a.r) * f));
            p[1] = static_cast<uint8_t>(255 * (disc ? 0.95f : a.g + (b.g - a.g) * f));
            p[2] = static_cast<uint8_t>(255 * (disc ? 0.7f : a.b + (b.b - a.b) * f));
            p[3] = 255;
        }
    return t;
}

/// Edge length of the title's grass slab; its texture repeats once across it.
constexpr float kTitleFloorSize = 60;

void BuildBackdrop(eng::Engine& e, eng::SceneObject cam) {
    e.graphics().SetSky(eng::SkyKind::Day);
    eng::MaterialRef grass =
        eng::MakeMaterial("TitleGrass", {0.62f, 0.8f, 0.55f, 1}, eng::ProceduralTexture("Grass"));
    eng::SceneObject floor = eng::CreatePrimitive(e, eng::PrimitiveType::Cube, grass, "Floor");
    floor.SetTag("Floor");
    floor.SetLocalScale({kTitleFloorSize, 1, kTitleFloorSize});
    floor.SetPosition({0, -0.5f, 0});
    // The grass runs on into the haze instead of ending at a visible edge behind the pile.
    BuildFarGround(e, kTitleFloorSize, {}, grass);
    eng::SceneObject sun = e.CreateObject("Sun");
    sun.SetRotation(eng::Quaternion::Euler(50, -35, 0));
    sun.AddComponent<eng::Light>();
    // A small stepped pile the falling blocks tumble off.
    for (int layer = 0; layer < 3; ++layer)
        SampleBlock(e, {0, 0.75f + layer * 1.5f, 0}, {0.85f, 0.8f, 0.72f, 1},
                    {4.5f - layer * 1.4f, 1.5f, 4.5f - layer * 1.4f}, false);
    auto backdrop = e.CreateObject("TitleBackdrop").AddComponent<TitleBackdrop>();
    backdrop->camera = cam;
}

}  // namespace

void BuildTitleScene(eng::Engine& e) {
    eng::SceneObject cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetPosition({0, 7, -16});
    cam.LookAt({0, 1.5f, 0});
    cam.AddComponent<eng::Camera>();
    BuildBackdrop(e, cam);

    eng::SceneObject canvas = e.CreateObject("Canvas");
    canvas.AddComponent<eng::RectTransform>()->Stretch();
    canvas.AddComponent<eng::Canvas>();
    auto controller = canvas.AddComponent<game::titleButton>();
    controller->rateGameAndroidURL = kRatePageUrl;
    controller->moreGamesAndroidURL = kMoreGamesUrl;
    controller->privacyPolicyURL = kPrivacyPolicyUrl;
    controller->brimlowURL = kBrimlowUrl;
    controller->adAndroidURL = {kSiblingGameUrls[0], kSiblingGameUrls[1]};

    eng::SceneObject title = Element(e, "Title", canvas, {0.5f, 0.78f}, {0, 0}, {1100, 170});
    auto name = Label(e, title, "<b>SANDBOX</b>", 130);
    name->color = {1, 0.97f, 0.9f, 1};
    name->outline = {0.1f, 0.08f, 0.2f, 0.9f};
    eng::SceneObject motto = Element(e, "Motto", canvas, {0.5f, 0.63f}, {0, 0}, {900, 50});
    auto mottoText = Label(e, motto, "- Art is an explosion -", 34);
    mottoText->outline = {0.1f, 0.08f, 0.2f, 0.8f};

    const eng::Color orange{0.98f, 0.58f, 0.16f, 1}, blue{0.22f, 0.5f, 0.9f, 1},
        grey{0.2f, 0.22f, 0.28f, 0.9f};
    auto start =
        MakeButton(e, "StartButton", canvas, {0.5f, 0.42f}, {0, 0}, {380, 116}, orange, "<b>START</b>", 52);
    eng::Ref<game::titleButton> tb = controller;
    start->onClick.AddListener([tb] {
        if (tb) tb->GameButton();
    });
    auto rate = MakeButton(e, "RateButton", canvas, {0.5f, 0.25f}, {-210, 0}, {190, 70}, blue, "Rate", 30);
    rate->onClick.AddListener([tb] {
        if (tb) tb->RateButton();
    });
    rate->gameObject().SetActive(false);
    controller->rateButtonOb = rate->gameObject();
    auto more = MakeButton(e, "MoreGames", canvas, {0.5f, 0.25f}, {0, 0}, {190, 70}, blue, "More games", 28);
    more->onClick.AddListener([tb] {
        if (tb) tb->MoreGamesButton();
    });
    auto quit = MakeButton(e, "ExitButton", canvas, {0.5f, 0.25f}, {210, 0}, {190, 70}, grey, "Exit", 30);
    quit->onClick.AddListener([tb] {
        if (tb) tb->EndButton();
    });
    auto privacy =
        MakeButton(e, "Privacy", canvas, {1, 0}, {-120, 50}, {200, 54}, grey, "Privacy policy", 22);
    privacy->onClick.AddListener([tb] {
        if (tb) tb->PrivacyPolicyButton();
    });
    auto consent =
        MakeButton(e, "OpenGdpr", canvas, {1, 0}, {-120, 114}, {200, 54}, grey, "Privacy choices", 22);
    BuildConsent(e, consent->gameObject());

    // The exit question, with a sibling game promoted under it.
    eng::SceneObject exitPanel = Element(e, "ExitPanel", canvas, {0.5f, 0.5f}, {0, 0}, {640, 440});
    auto exitBack = exitPanel.AddComponent<eng::Image>();
    exitBack->color = {0.1f, 0.11f, 0.16f, 0.96f};
    exitBack->cornerRadius = 24;
    eng::SceneObject question = Element(e, "ExitQuestion", exitPanel, {0.5f, 1}, {0, -50}, {600, 60});
    Label(e, question, "<b>Quit the game?</b>", 40);
    auto ad =
        MakeButton(e, "ExitAd", exitPanel, {0.5f, 0.5f}, {0, 20}, {360, 180}, eng::Color::White(), "", 20);
    ad->onClick.AddListener([tb] {
        if (tb) tb->QuorinButton();
    });
    auto yes =
        MakeButton(e, "ExitYes", exitPanel, {0.5f, 0}, {-140, 60}, {220, 76}, orange, "<b>Quit</b>", 32);
    yes->onClick.AddListener([tb] {
        if (tb) tb->Exit();
    });
    auto no = MakeButton(e, "ExitNo", exitPanel, {0.5f, 0}, {140, 60}, {220, 76}, blue, "<b>Stay</b>", 32);
    no->onClick.AddListener([tb] {
        if (tb) tb->ReturnHome();
    });
    exitPanel.SetActive(false);
    auto confirm = exitPanel.AddComponent<game::ExitConfirm>();
    confirm->adImages = {PromotionPicture({0.2f, 0.3f, 0.8f, 1}, {0.5f, 0.9f, 0.9f, 1}),
                         PromotionPicture({0.8f, 0.2f, 0.3f, 1}, {0.95f, 0.7f, 0.2f, 1})};
    confirm->endAdImage = ad->gameObject().GetComponent<eng::Image>();
    controller->exitOb = exitPanel;
    controller->exitConfirm = confirm;

    // The loading screen: covers everything while the game scene loads.
    eng::SceneObject loading = e.CreateObject("LoadingUi", canvas);
    loading.AddComponent<eng::RectTransform>()->Stretch();
    auto cover = loading.AddComponent<eng::Image>();
    cover->color = {0.07f, 0.08f, 0.12f, 1};
    cover->cornerRadius = 0;
    eng::SceneObject caption = Element(e, "NowLoading", loading, {0.5f, 0.5f}, {0, 60}, {600, 70});
    auto captionText = Label(e, caption, "NowLoading", 46);
    eng::SceneObject bar = Element(e, "LoadingBar", loading, {0.5f, 0.5f}, {0, -30}, {800, 40});
    auto slider = bar.AddComponent<eng::Slider>();
    slider->interactable = false;
    loading.SetActive(false);
    controller->LoadingUi = loading;
    controller->Slider = slider;
    controller->nowLoading = captionText;
}

}  // namespace content
