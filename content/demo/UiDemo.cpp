/*
 * Builds the demo interface as one canvas holding a panel of widgets and two joysticks beside it.
 * Small helpers create each element with its RectTransform and text, and BuildUiDemo then attaches
 * listeners that write results back into labels. The listeners hold their label by Ref and test it
 * before use, so an event that arrives after the label has gone changes nothing.
 */
#include "content/demo/UiDemo.h"

#include <cstdio>
#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

namespace content {

using namespace eng;

namespace {

constexpr Color kPanel{0.09f, 0.11f, 0.15f, 0.9f};
constexpr Color kButton{0.24f, 0.56f, 0.98f, 1};
constexpr Color kSoftText{0.78f, 0.82f, 0.9f, 1};

// An element anchored at `anchor` of its parent (0..1 from the bottom-left), pivot at its centre.
SceneObject Element(Engine& e, const std::string& name, SceneObject parent, Vector2 anchor, Vector2 offset,
                    Vector2 size) {
    SceneObject o = e.CreateObject(name, parent);
    auto rt = o.AddComponent<RectTransform>();
    rt->Place(anchor, offset, size);
    rt->pivot = {0.5f, 0.5f};
    return o;
}

// Returns the Text rather than its object, so that callers can recolour it or capture it in a
// listener.
Ref<Text> Label(Engine& e, const std::string& name, SceneObject parent, Vector2 anchor, Vector2 offset,
                Vector2 size, const std::string& text, float fontSize, TextAnchor align) {
    auto t = Element(e, name, parent, anchor, offset, size).AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    return t;
}

// Text filling its parent (a button's caption, a toggle's label).
Ref<Text> Caption(Engine& e, SceneObject parent, const std::string& text, float fontSize) {
    SceneObject o = e.CreateObject(parent.name() + "Text", parent);
    o.AddComponent<RectTransform>()->Stretch();
    auto t = o.AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

// The object's name is the key a reader passes to Joystick(), so it must match exactly.
void AddJoystick(Engine& e, const std::string& name, SceneObject canvas, Vector2 anchor, Vector2 offset) {
    auto j = Element(e, name, canvas, anchor, offset, {220, 220}).AddComponent<JoystickWidget>();
    j->handleRange = 70;
}

}  // namespace

SceneObject BuildUiDemo(Engine& e) {
    SceneObject canvas = e.CreateObject("UiDemoCanvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();

    // Anchored to the top-left corner. The centre is at 310, -290 and half the size is 280 by 260,
    // which leaves a margin of 30 on the left and at the top. Resizing the panel means moving this
    // offset too.
    SceneObject panel = Element(e, "DemoPanel", canvas, {0, 1}, {310, -290}, {560, 520});
    auto back = panel.AddComponent<Image>();
    back->color = kPanel;
    back->cornerRadius = 18;

    Label(e, "DemoTitle", panel, {0.5f, 1}, {0, -44}, {500, 48},
          "<b>Interface</b> demo: <color=orange>markup</color>, <color=#5ec8ff>colours</color>", 28,
          TextAnchor::MiddleCenter);

    auto counter = Label(e, "DemoCounter", panel, {0.5f, 1}, {120, -116}, {220, 40}, "Clicks: 0", 22,
                         TextAnchor::MiddleLeft);
    counter->color = kSoftText;
    SceneObject button = Element(e, "DemoButton", panel, {0.5f, 1}, {-110, -116}, {220, 64});
    auto bi = button.AddComponent<Image>();
    bi->color = kButton;
    bi->cornerRadius = 14;
    auto b = button.AddComponent<Button>();
    Caption(e, button, "<b>Press me</b>", 26);
    // The count lives on the heap and is shared with the listener, because a local int would be
    // gone by the first click. Each canvas built gets a count of its own.
    auto clicks = std::make_shared<int>(0);
    b->onClick.AddListener([counter, clicks] {
        if (counter) counter->text = "Clicks: " + std::to_string(++*clicks);
    });

    auto group = panel.AddComponent<ToggleGroup>();
    const char* names[] = {"DemoEasy", "DemoNormal", "DemoHard"};
    const char* captions[] = {"Easy", "Normal", "Hard"};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at -170, 0 and 170, so toggles 160 wide have gaps of 10 between them.
        SceneObject o = Element(e, names[i], panel, {0.5f, 1}, {-170.0f + 170 * i, -200}, {160, 50});
        auto t = o.AddComponent<Toggle>();
        t->group = group;
        // Only index 1, "Normal", starts on, which gives the group exactly one choice from the
        // outset.
        t->SetIsOnWithoutNotify(i == 1);
        auto label = o.AddComponent<Text>();
        label->text = captions[i];
        label->fontSize = 22;
        label->alignment = TextAnchor::MiddleLeft;
    }

    auto value = Label(e, "DemoSliderValue", panel, {0.5f, 1}, {200, -280}, {100, 40}, "50%", 22,
                       TextAnchor::MiddleRight);
    value->color = kSoftText;
    auto slider = Element(e, "DemoSlider", panel, {0.5f, 1}, {-50, -280}, {380, 44}).AddComponent<Slider>();
    // Has to agree with the "50%" typed into the label above, since the listener that rewrites the
    // label is attached only afterwards.
    slider->SetValueWithoutNotify(0.5f);
    slider->onValueChanged.AddListener([value](float v) {
        char buf[16];
        // Adding 0.5 before the cast rounds to the nearest whole percent: 0.337 becomes 34.2 and
        // shows as 34%.
        std::snprintf(buf, sizeof(buf), "%d%%", static_cast<int>(v * 100 + 0.5f));
        if (value) value->text = buf;
    });

    auto greeting = Label(e, "DemoGreeting", panel, {0.5f, 1}, {0, -440}, {500, 40},
                          "Type a name and press <b>Return</b>", 20, TextAnchor::MiddleCenter);
    greeting->color = kSoftText;
    SceneObject fieldObject = Element(e, "DemoName", panel, {0.5f, 1}, {0, -370}, {480, 56});
    auto field = fieldObject.AddComponent<InputField>();
    field->placeholder = "Type your name";
    field->characterLimit = 24;
    field->onEndEdit.AddListener([greeting](std::string name) {
        // Ending the edit with an empty field keeps the previous greeting.
        if (greeting && !name.empty()) greeting->text = "Hello, <color=yellow>" + name + "</color>!";
    });

    // These two names are the ones DemoFlyCamera asks for; renaming either one here cuts the
    // camera off from that stick.
    AddJoystick(e, "Movement", canvas, {0, 0}, {180, 180});
    AddJoystick(e, "Rotate", canvas, {1, 0}, {-180, 180});
    return canvas;
}

}  // namespace content
