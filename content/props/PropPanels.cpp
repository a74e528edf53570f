#include "content/props/PropPanels.h"

#include <string>
#include <vector>

#include "content/destruction/TankContent.h"
#include "content/game/GameSceneContext.h"
#include "content/props/PropCatalogue.h"
#include "content/props/PropPictures.h"
#include "content/storage/StorageWidgets.h"
#include "engine_api/Animator.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/SplinePath.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"
#include "game/core/LimitController.h"
#include "game/core/LimitText.h"
#include "game/core/createCube.h"
#include "game/meta/BuySelect.h"
#include "game/meta/PropManager.h"
#include "game/meta/ShopManager.h"
#include "game/meta/ShopManagerFree.h"

namespace content {

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vector2;

constexpr int kColumns = 12;
constexpr Vector2 kButton{92, 84};
constexpr float kGap = 6;
constexpr float kHeader = 58;
constexpr Color kPanelColor{0.1f, 0.12f, 0.17f, 0.94f};
constexpr Color kButtonColor{0.9f, 0.92f, 0.96f, 1};

struct PanelSpec {
    const char* name;
    const char* title;
    const char* open;
    const char* close;
    const char* openLabel;
    int panel;  // 0 first, 1 second
    const std::vector<PropEntry>* entries;
};

SceneObject Element(eng::Engine& e, SceneObject parent, const std::string& name, Placement at) {
    SceneObject o = e.CreateObject(name, parent);
    o.AddComponent<eng::RectTransform>()->Place(at.anchor, at.offset, at.size);
    return o;
}

eng::Ref<eng::Text> Label(eng::Engine& e, SceneObject parent, const std::string& name,
                          const std::string& text, Placement at, float size, bool bold = false) {
    auto t = MakeLabel(e, parent, name, text, at, size).GetComponent<eng::Text>();
    t->bold = bold;
    return t;
}

/// A small coloured tag with a text label, for price tags and check marks.
SceneObject Badge(eng::Engine& e, SceneObject parent, const std::string& name, Placement at, Color back,
                  const std::string& text, Color textColor, float fontSize) {
    SceneObject o = Element(e, parent, name, at);
    auto img = o.AddComponent<eng::Image>();
    img->color = back;
    img->cornerRadius = 6;
    img->raycastTarget = false;
    SceneObject label = e.CreateObject("Text", o);
    label.AddComponent<eng::RectTransform>()->Stretch();
    auto t = label.AddComponent<eng::Text>();
    t->text = text;
    t->color = textColor;
    t->fontSize = fontSize;
    t->bold = true;
    return o;
}

struct Shop {
    eng::Ref<game::createCube> controller;
    SceneObject dialog;
};

/// One prop button: its picture, its label, and a price tag with a check mark when it costs money.
void PropButton(eng::Engine& e, SceneObject panel, const PropEntry& entry, int panelNumber, Vector2 at,
                const Shop& shop) {
    const std::string name = PropButtonName(entry);
    SceneObject o = Element(e, panel, name, {{0.5f, 0.5f}, at, kButton});
    o.SetTag("Props");
    auto back = o.AddComponent<eng::Image>();
    back->color = kButtonColor;
    back->cornerRadius = 10;
    auto button = o.AddComponent<eng::Button>();

    SceneObject picture = Element(e, o, "Picture", {{0.5f, 1}, {0, -2}, {64, 64}});
    auto image = picture.AddComponent<eng::Image>();
    // Pictures are drawn only where the interface is drawn.
    if (e.graphics().hasContext())
        image->texture = PropPicture(
            e, entry.templateName,
            panelNumber == 1 ? SecondPanelTurn(entry.number, entry.limit) : eng::Quaternion::Identity());
    image->color = image->texture ? Color::White() : Color{0.75f, 0.77f, 0.82f, 1};
    image->cornerRadius = 6;
    image->raycastTarget = false;
    auto label = Label(e, o, "Label", entry.label, {{0.5f, 0}, {0, 2}, {kButton.x - 4, 18}}, 13, true);
    label->color = {0.12f, 0.13f, 0.17f, 1};
    // How many of a limited prop may stand at once, across the foot of its picture.
    if (panelNumber == 1 && entry.limit > 0) {
        SceneObject limit = Badge(e, o, "LimitTag", {{0.5f, 1}, {0, -50}, {74, 15}},
                                  {0.08f, 0.09f, 0.12f, 0.72f}, "", Color::White(), 11);
        auto text = limit.GetChild(0).AddComponent<game::LimitText>();
        text->createCubeSc = shop.controller;
        text->propsNum = entry.number;
    }

    if (entry.price > 0) {
        auto s = o.AddComponent<game::ShopManager>();
        s->createCube = shop.controller;
        s->buySelect = shop.dialog;
        s->modeNameNum = panelNumber;
        s->price = entry.price;
        s->propsNum = entry.number;
        s->beforeImage = Badge(e, o, "PriceTag", {{1, 1}, {-2, -2}, {58, 20}}, {0.08f, 0.09f, 0.12f, 0.88f},
                               game::PropManager::Dollars(entry.price), Color::White(), 13);
        s->priceText = s->beforeImage.GetChild(0);
        s->checkmark = Badge(e, o, "Check", {{1, 1}, {-2, -2}, {24, 24}}, {0.2f, 0.72f, 0.32f, 1}, "\u2714",
                             Color::White(), 16);
        s->checkmark.SetActive(false);
        eng::Ref<game::ShopManager> ref = s;
        button->onClick.AddListener([ref] {
            if (ref) ref->ChangePropsMode();
        });
    } else {
        auto s = o.AddComponent<game::ShopManagerFree>();
        s->createCube = shop.controller;
        s->modeNameNum = panelNumber;
        eng::Ref<game::ShopManagerFree> ref = s;
        button->onClick.AddListener([ref] {
            if (ref) ref->ChangePropsMode();
        });
    }
}

/// A panel that slides up from below the screen when opened and back down (and away) when closed.
eng::Ref<eng::Animator> Slide(SceneObject panel, float height) {
    auto animator = panel.AddComponent<eng::Animator>();
    animator->useUnscaledTime = true;
    const float hidden = -(360 + height / 2 + 40);
    animator->states["Open"] = {{0, -20}, {1, 1, 1}, 0.25f, false};
    animator->states["Close"] = {{0, hidden}, {1, 1, 1}, 0.2f, true};
    animator->boolRules["isOpen"] = {"Open", "Close"};
    panel.GetComponent<eng::RectTransform>()->anchoredPosition = {0, hidden};
    return animator;
}

struct BuiltPanel {
    SceneObject panel;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Text> money;
};

BuiltPanel BuildPanel(eng::Engine& e, const GameSceneContext& scene, const PanelSpec& desc,
                      const Shop& shop) {
    const int n = static_cast<int>(desc.entries->size());
    const int rows = (n + kColumns - 1) / kColumns;
    const float width = kColumns * (kButton.x + kGap) + kGap;
    const float height = rows * (kButton.y + kGap) + kGap + kHeader;
    BuiltPanel out;
    out.panel = MakePanel(e, scene.canvas, desc.name, {{0.5f, 0.5f}, {0, 0}, {width, height}}, kPanelColor);
    out.animator = Slide(out.panel, height);
    Label(e, out.panel, "Title", desc.title, {{0, 1}, {20, -8}, {400, 42}}, 26, true)->alignment =
        eng::TextAnchor::MiddleLeft;
    out.money = Label(e, out.panel, "Money", "$0", {{0.5f, 1}, {0, -8}, {240, 42}}, 26, true);
    out.money->color = {1, 0.84f, 0.3f, 1};
    for (int i = 0; i < n; ++i) {
        int column = i % kColumns, row = i / kColumns;
        Vector2 at{-width / 2 + kGap + kButton.x / 2 + column * (kButton.x + kGap),
                   height / 2 - kHeader - kButton.y / 2 - row * (kButton.y + kGap)};
        PropButton(e, out.panel, (*desc.entries)[static_cast<size_t>(i)], desc.panel, at, shop);
    }
    return out;
}

/// The modal buy dialog: the question, the money, Yes and No, and the result box with OK.
SceneObject BuildBuyDialog(eng::Engine& e, SceneObject canvas, eng::Ref<game::PropManager> manager,
                           eng::Ref<eng::Text>& moneyLabel) {
    SceneObject dim = e.CreateObject("BuySelect", canvas);
    dim.AddComponent<eng::RectTransform>()->Stretch();
    dim.AddComponent<eng::Image>()->color = {0, 0, 0, 0.45f};
    auto buy = dim.AddComponent<game::BuySelect>();
    buy->propManager = manager;
    SceneObject box =
        MakePanel(e, dim, "BuyBox", {{0.5f, 0.5f}, {0, 0}, {460, 300}}, {0.12f, 0.14f, 0.2f, 0.98f});
    buy->buyText = Label(e, box, "BuyText", "", {{0.5f, 1}, {0, -20}, {420, 130}}, 26);
    buy->moneyText = Label(e, box, "MoneyText", "", {{0.5f, 0.5f}, {0, -30}, {420, 40}}, 24, true);
    moneyLabel = Label(e, box, "Wallet", "", {{0, 1}, {12, -8}, {120, 24}}, 16);
    moneyLabel->alignment = eng::TextAnchor::MiddleLeft;
    moneyLabel->color = {1, 0.84f, 0.3f, 1};
    eng::Ref<game::BuySelect> ref = buy;
    MakeButton(e, box, "BuyYes", "YES", {{0.5f, 0}, {-100, 24}, {170, 60}},
               [ref] {
                   if (ref) ref->OnClickYesButton();
               },
               {0.2f, 0.72f, 0.32f, 1});
    MakeButton(e, box, "BuyNo", "NO", {{0.5f, 0}, {100, 24}, {170, 60}},
               [ref] {
                   if (ref) ref->OnClickNoButton();
               },
               {0.86f, 0.3f, 0.26f, 1});
    SceneObject confirm =
        MakePanel(e, box, "BuyResult", {{0.5f, 0.5f}, {0, 0}, {460, 300}}, {0.1f, 0.12f, 0.17f, 1});
    buy->confirmOb = confirm;
    buy->confirmText = Label(e, confirm, "ResultText", "", {{0.5f, 1}, {0, -30}, {420, 150}}, 28, true);
    MakeButton(e, confirm, "BuyOk", "OK", {{0.5f, 0}, {0, 24}, {200, 60}}, [ref] {
        if (ref) ref->OnClickOkButton();
    });
    confirm.SetActive(false);
    dim.SetActive(false);
    return dim;
}

/// The flight paths of aircraft: looped curves high over the play area.
std::vector<SceneObject> BuildFlightPaths(eng::Engine& e) {
    using eng::Vector3;
    const std::vector<std::vector<Vector3>> shapes = {
        {{-60, 30, -20}, {0, 34, -60}, {60, 30, -20}, {40, 36, 50}, {-40, 32, 50}},
        {{-50, 26, 0},
         {-25, 30, 35},
         {0, 28, 0},
         {25, 30, -35},
         {50, 26, 0},
         {25, 30, 35},
         {0, 28, 0},
         {-25, 30, -35}},
        {{0, 45, -80}, {80, 45, 0}, {0, 45, 80}, {-80, 45, 0}},
    };
    std::vector<SceneObject> out;
    const std::vector<std::string> names = FlightPathNames();
    for (size_t i = 0; i < shapes.size() && i < names.size(); ++i) {
        SceneObject o = e.CreateObject(names[i]);
        auto path = o.AddComponent<eng::SplinePath>();
        path->waypoints = shapes[i];
        path->looped = true;
        out.push_back(o);
    }
    return out;
}

/// The templates of a panel by prop number (none where a template is missing).
std::vector<SceneObject> Templates(eng::Engine& e, const std::vector<PropEntry>& entries) {
    std::vector<SceneObject> out;
    for (const PropEntry& entry : entries) {
        SceneObject t = e.FindTemplate(entry.templateName);
        if (!t)
            e.log().Warning("prop template \"" + entry.templateName +
                            "\" is missing; its button places nothing");
        out.push_back(t);
    }
    return out;
}

}  // namespace

void BuildPropPanels(eng::Engine& e, GameSceneContext& scene) {
    eng::Ref<game::createCube> controller = scene.createCube.GetComponent<game::createCube>();
    if (SceneObject floor = e.Find("Floor")) floor.SetLayer(kGroundLayer);

    SceneObject managerObject = e.CreateObject("PropManager");
    auto manager = managerObject.AddComponent<game::PropManager>();

    // The open buttons sit together so that opening a panel can hide them all.
    SceneObject openButtons = e.CreateObject("PropPanelButtons", scene.canvas);
    openButtons.AddComponent<eng::RectTransform>()->Stretch();

    const PanelSpec specs[] = {
        {"PropsPanel", "PROPS", "openProps", "closeProps", "PROPS", 0, &FirstPanelProps()},
        {"Props2Panel", "VEHICLES & MORE", "openProps2", "closeProps2", "VEHICLES", 1, &SecondPanelProps()},
    };
    Shop shop{controller, {}};
    std::vector<BuiltPanel> built;
    for (const PanelSpec& desc : specs) built.push_back(BuildPanel(e, scene, desc, shop));
    eng::Ref<eng::Text> dialogMoney;
    SceneObject dialog = BuildBuyDialog(e, scene.canvas, manager, dialogMoney);
    for (SceneObject button : e.FindGameObjectsWithTag("Props"))
        if (auto s = button.GetComponent<game::ShopManager>()) s->buySelect = dialog;

    for (size_t i = 0; i < built.size(); ++i) {
        const PanelSpec& desc = specs[i];
        eng::Ref<eng::Animator> animator = built[i].animator;
        std::string open = desc.open, close = desc.close;
        auto onClick = [controller, animator](const std::string& request, bool isOpen) {
            if (controller) {
                controller->OnButtonClick(request);
            } else if (auto* a = animator.get()) {
                a->SetBool("isOpen", isOpen);
            }
        };
        MakeButton(e, built[i].panel, close, "CLOSE", {{1, 1}, {-10, -8}, {140, 44}},
                   [onClick, close] { onClick(close, false); }, {0.86f, 0.3f, 0.26f, 1});
        SceneObject panel = built[i].panel;
        panel.SetActive(false);
        MakeButton(e, openButtons, open, desc.openLabel,
                   // Beside the column of settings buttons on the right, clear of the joysticks.
                   {{1, 1}, {-146, -104 - 62.0f * static_cast<float>(i)}, {132, 52}},
                   [onClick, open, panel] {
                       panel.SetActive(true);
                       onClick(open, true);
                   },
                   {0.36f, 0.68f, 0.3f, 1});
    }
    manager->moneyDisplay = built[0].money;
    manager->moneyDisplay2 = built[1].money;
    manager->moneyDisplay3 = dialogMoney;

    BuildTankCanvas(e, controller);
    if (!controller) return;
    controller->animator = built[0].animator;
    controller->animatorProps2 = built[1].animator;
    controller->hideObWhenOpenProp = openButtons;
    controller->hideObWhenOpenProp2 = e.Find("ModeBar");

    controller->propsPref = Templates(e, FirstPanelProps());
    controller->propsPref2 = Templates(e, SecondPanelProps());
    controller->propsHeight.clear();
    for (const PropEntry& entry : FirstPanelProps()) controller->propsHeight.push_back(entry.height);
    controller->props2Height.clear();
    controller->props2Limit.clear();
    for (const PropEntry& entry : SecondPanelProps()) {
        controller->props2Height.push_back(entry.height);
        controller->props2Limit.push_back(entry.limit);
        // Every copy of a limited prop frees its slot when it goes; the tank's slot is freed on
        // leaving the tank view instead.
        SceneObject t = e.FindTemplate(entry.templateName);
        if (entry.limit > 0 && entry.number != 41 && t && !t.GetComponent<game::LimitController>())
            t.AddComponent<game::LimitController>()->propsNum = entry.number;
    }
    controller->gems.clear();
    for (const std::string& name : GemTemplateNames()) controller->gems.push_back(e.FindTemplate(name));
    controller->effects.clear();
    for (const std::string& name : DecorationTemplateNames())
        controller->effects.push_back(e.FindTemplate(name));
    controller->aircraftPaths = BuildFlightPaths(e);
    controller->bowlingPower = 36;
    controller->bowlingPower2 = 24;
}

}  // namespace content
