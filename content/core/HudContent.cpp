#include "content/core/HudContent.h"

#include "content/core/UiBuild.h"
#include "game/core/MaterialCounter.h"
#include "game/core/ModeBar.h"
#include "game/core/createCube.h"

namespace content {

namespace {

using Mode = game::createCube::ModeName;

struct ModeButton {
    Mode mode;
    const char* label;
};

// Building first, then the things that knock it down, then the eraser.
constexpr ModeButton kModes[] = {
    {Mode::Cube, "Cube"},       {Mode::Cube5_5, "5x5"},   {Mode::Ball, "Ball"},     {Mode::DominoV, "Domino"},
    {Mode::Block, "Block"},     {Mode::Bridge, "Bridge"}, {Mode::Wedge, "Wedge"},   {Mode::Turret, "Turret"},
    {Mode::Missile, "Missile"}, {Mode::Bomb, "Bomb"},     {Mode::Delete, "Delete"}, {Mode::Touch, "Grab"},
};

constexpr eng::Color kBarColor{0.07f, 0.08f, 0.11f, 0.72f};
// Narrow enough that the bar clears the prop-panel opener on a 5:3 screen (1200 units across).
constexpr float kButtonWidth = 76, kButtonHeight = 58, kGap = 5, kBarHeight = 74;
// The bottom-left corner stays free for the prop-panel opener.
constexpr float kBarRightMargin = 16;

}  // namespace

void BuildObjectCount(eng::Engine& e, eng::SceneObject canvas) {
    eng::SceneObject panel = ui::Element(e, "ObjectCountPanel", canvas, {0, 1}, {16, -16}, {176, 50});
    ui::Background(panel, kBarColor, 12, false);
    eng::SceneObject label = e.CreateObject("ObjectCount", panel);
    label.AddComponent<eng::RectTransform>()->Stretch(6);
    auto text = label.AddComponent<eng::Text>();
    text->text = "OB:0";
    text->fontSize = 28;
    text->bold = true;
    auto counter = label.AddComponent<game::MaterialCounter>();
    // Under the read-out: why the scene's budget refused the last placement (shown for a moment).
    eng::SceneObject note = ui::Element(e, "ObjectCountNote", canvas, {0, 1}, {16, -72}, {260, 40});
    ui::Background(note, {0.45f, 0.06f, 0.05f, 0.85f}, 10, false);
    ui::Caption(e, note, "", 22)->color = {1.0f, 0.82f, 0.78f, 1};
    counter->note = note;
}

eng::SceneObject BuildDragHint(eng::Engine& e, eng::SceneObject canvas) {
    eng::SceneObject hint = ui::Element(e, "DragHint", canvas, {0.5f, 0}, {0, kBarHeight + 22}, {520, 44});
    ui::Background(hint, kBarColor, 14, false);
    ui::Caption(e, hint, "Press and drag across the ground", 22)->color = {1.0f, 0.9f, 0.6f, 1};
    hint.SetActive(false);
    return hint;
}

void BuildModeBar(eng::Engine& e, eng::SceneObject canvas, eng::Ref<game::createCube> controller) {
    constexpr int n = sizeof(kModes) / sizeof(kModes[0]);
    constexpr float width = n * kButtonWidth + (n - 1) * kGap + 2 * 10;
    eng::SceneObject bar =
        ui::Element(e, "ModeBar", canvas, {1, 0}, {-kBarRightMargin, 8}, {width, kBarHeight});
    // The bar itself takes the pointer, so a press between two buttons places nothing either.
    ui::Background(bar, kBarColor, 16, true);
    auto highlight = bar.AddComponent<game::ModeBar>();
    highlight->controller = controller;
    // A prop panel slides up over the bar's place: the bar hides while one is open.
    if (controller) controller->hideObWhenOpenProp = bar;
    for (int i = 0; i < n; ++i) {
        const ModeButton& m = kModes[i];
        std::string name = "Mode" + game::createCube::ModeNameText(m.mode);
        eng::SceneObject b = ui::Element(e, name, bar, {0, 0.5f}, {10 + i * (kButtonWidth + kGap), 0},
                                         {kButtonWidth, kButtonHeight});
        auto img = ui::Background(b, highlight->normalColor, 12, true);
        auto button = b.AddComponent<eng::Button>();
        int index = static_cast<int>(m.mode);
        button->onClick.AddListener([controller, index] {
            if (controller) controller->ChangeMode(index);
        });
        auto caption = ui::Caption(e, b, m.label, 19);
        caption->bold = true;
        highlight->buttons.push_back({index, img});
    }
}

}  // namespace content
