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
#include "game/camera_ui/ShowWith.h"
#include "game/meta/ExitConfirm.h"
#include "game/meta/LoadingBarLook.h"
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

/// The reference area the title's and the loading screen's central blocks are laid out in.
constexpr eng::Vector2 kBlockSize{1280, 720};
/// The line under the loading bar.
constexpr const char* kLoadingTip = "Tip: build a tall tower, then knock it down with a missile";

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

    // The menu: name, motto and buttons, in a holder that steps aside while the loading screen shows.
    eng::SceneObject menu = e.CreateObject("TitleMenu", canvas);
    menu.AddComponent<eng::RectTransform>()->Stretch();
    // The name, motto and main buttons keep their 16:9 arrangement in a centred block, so that a tall
    // (upright) screen shows them together rather than spread over its height.
    eng::SceneObject block = Element(e, "TitleBlock", menu, {0.5f, 0.5f}, {0, 0}, kBlockSize);
    eng::SceneObject title = Element(e, "Title", block, {0.5f, 0.78f}, {0, 0}, {1100, 170});
    auto name = Label(e, title, "<b>SANDBOX</b>", 130);
    name->color = {1, 0.97f, 0.9f, 1};
    name->outline = {0.1f, 0.08f, 0.2f, 0.9f};
    eng::SceneObject motto = Element(e, "Motto", block, {0.5f, 0.63f}, {0, 0}, {900, 50});
    auto mottoText = Label(e, motto, "- Art is an explosion -", 34);
    mottoText->outline = {0.1f, 0.08f, 0.2f, 0.8f};

    const eng::Color orange{0.98f, 0.58f, 0.16f, 1}, blue{0.22f, 0.5f, 0.9f, 1},
        grey{0.2f, 0.22f, 0.28f, 0.9f};
    auto start =
        MakeButton(e, "StartButton", block, {0.5f, 0.42f}, {0, 0}, {380, 116}, orange, "<b>START</b>", 52);
    eng::Ref<game::titleButton> tb = controller;
    start->onClick.AddListener([tb] {
        if (tb) tb->GameButton();
    });
    // Rate shows only after some visits, so it sits in the corner opposite the privacy buttons and
    // leaves the row under START centred either way.
    auto rate = MakeButton(e, "RateButton", menu, {0, 0}, {120, 50}, {200, 54}, blue, "Rate", 22);
    rate->onClick.AddListener([tb] {
        if (tb) tb->RateButton();
    });
    rate->gameObject().SetActive(false);
    controller->rateButtonOb = rate->gameObject();
    auto more =
        MakeButton(e, "MoreGames", block, {0.5f, 0.25f}, {-105, 0}, {190, 70}, blue, "More games", 28);
    more->onClick.AddListener([tb] {
        if (tb) tb->MoreGamesButton();
    });
    auto quit = MakeButton(e, "ExitButton", block, {0.5f, 0.25f}, {105, 0}, {190, 70}, grey, "Exit", 30);
    quit->onClick.AddListener([tb] {
        if (tb) tb->EndButton();
    });
    auto privacy = MakeButton(e, "Privacy", menu, {1, 0}, {-120, 50}, {200, 54}, grey, "Privacy policy", 22);
    privacy->onClick.AddListener([tb] {
        if (tb) tb->PrivacyPolicyButton();
    });
    auto consent =
        MakeButton(e, "OpenGdpr", menu, {1, 0}, {-120, 114}, {200, 54}, grey, "Privacy choices", 22);
    BuildConsent(e, consent->gameObject());

    // The exit question, with a sibling game promoted under it.
    eng::SceneObject exitPanel = Element(e, "ExitPanel", canvas, {0.5f, 0.5f}, {0, 0}, {640, 440});
    auto exitBack = exitPanel.AddComponent<eng::Image>();
    // Opaque: the title's name must not show through the question.
    exitBack->color = {0.1f, 0.11f, 0.16f, 1};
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

    // The loading screen, while the game scene loads: the title's scene goes on moving under a dark
    // tint, with the game's name, the caption and a framed bar with the progress in per cent.
    eng::SceneObject loading = e.CreateObject("LoadingUi", canvas);
    loading.AddComponent<eng::RectTransform>()->Stretch();
    auto cover = loading.AddComponent<eng::Image>();
    cover->color = {0.03f, 0.04f, 0.09f, 0.72f};
    cover->cornerRadius = 0;
    eng::SceneObject loadingBlock = Element(e, "LoadingBlock", loading, {0.5f, 0.5f}, {0, 0}, kBlockSize);
    eng::SceneObject loadingName =
        Element(e, "LoadingTitle", loadingBlock, {0.5f, 0.72f}, {0, 0}, {1100, 150});
    auto loadingNameText = Label(e, loadingName, "<b>SANDBOX</b>", 112);
    loadingNameText->color = {1, 0.97f, 0.9f, 1};
    loadingNameText->outline = {0.1f, 0.08f, 0.2f, 0.9f};
    // Left-aligned from where "NowLoading" starts when centred, so the dots grow to the right
    // instead of shifting the word.
    eng::SceneObject caption = Element(e, "NowLoading", loadingBlock, {0.5f, 0.5f}, {170, 40}, {600, 70});
    auto captionText = Label(e, caption, "NowLoading", 44);
    captionText->alignment = eng::TextAnchor::MiddleLeft;
    captionText->outline = {0, 0, 0, 0.6f};
    eng::SceneObject bar = Element(e, "LoadingBar", loadingBlock, {0.5f, 0.5f}, {0, -40}, {760, 34});
    auto slider = bar.AddComponent<eng::Slider>();
    slider->interactable = false;
    // The frame covers the plain slider drawing; the fill grows inside its track.
    eng::SceneObject frame = e.CreateObject("LoadingFrame", bar);
    frame.AddComponent<eng::RectTransform>()->Stretch(-8);
    auto frameImage = frame.AddComponent<eng::Image>();
    frameImage->color = {0.09f, 0.1f, 0.16f, 1};
    frameImage->cornerRadius = 25;
    frameImage->outlineWidth = 2;
    frameImage->outlineColor = {1, 1, 1, 0.55f};
    frameImage->raycastTarget = false;
    eng::SceneObject track = e.CreateObject("LoadingTrack", frame);
    track.AddComponent<eng::RectTransform>()->Stretch(7);
    auto trackImage = track.AddComponent<eng::Image>();
    trackImage->color = {0.04f, 0.05f, 0.08f, 1};
    trackImage->cornerRadius = 18;
    trackImage->raycastTarget = false;
    eng::SceneObject fill = e.CreateObject("LoadingFill", track);
    auto fillRect = fill.AddComponent<eng::RectTransform>();
    fillRect->anchorMin = {0, 0}, fillRect->anchorMax = {0, 1}, fillRect->sizeDelta = {0, 0};
    auto fillImage = fill.AddComponent<eng::Image>();
    fillImage->color = orange;
    fillImage->cornerRadius = 18;
    fillImage->raycastTarget = false;
    eng::SceneObject percent = Element(e, "LoadingPercent", loadingBlock, {0.5f, 0.5f}, {0, -100}, {300, 50});
    auto percentText = Label(e, percent, "0%", 32);
    percentText->bold = true;
    percentText->color = {1, 0.84f, 0.55f, 1};
    eng::SceneObject tip = Element(e, "LoadingTip", loadingBlock, {0.5f, 0.2f}, {0, 0}, {1100, 50});
    auto tipText = Label(e, tip, kLoadingTip, 26);
    tipText->color = {0.85f, 0.88f, 0.95f, 1};
    auto look = loading.AddComponent<game::LoadingBarLook>();
    look->progress = slider;
    look->fill = fillRect;
    look->percent = percentText;
    loading.SetActive(false);
    auto menuAside = canvas.AddComponent<game::ShowWith>();
    menuAside->source = loading;
    menuAside->target = menu;
    menuAside->inverted = true;
    controller->LoadingUi = loading;
    controller->Slider = slider;
    controller->nowLoading = captionText;
}

}  // namespace content
