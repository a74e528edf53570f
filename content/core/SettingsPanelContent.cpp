/*
 * Lays out the settings panel and connects its controls to the game. MakeToggle and MakeSlider
 * create the widgets, and BuildSettingsPanel adds the listeners that pass changes to the placement
 * controller or to a component on the slider's own object. Listeners hold references and test them
 * before use, so the panel can also be built without a controller. The controller receives its
 * toggles and speed slider back, so both sides know each other once building ends.
 */
#include "content/core/SettingsPanelContent.h"

#include <cstdio>
#include <string>

#include "content/core/UiBuild.h"
#include "game/core/DeactivateOnStart.h"
#include "game/core/GravityManager.h"
#include "game/core/TimeChangeSlider.h"
#include "game/core/createCube.h"

namespace content {

namespace {

using game::createCube;

constexpr eng::Color kPanel{0.08f, 0.10f, 0.14f, 1};
constexpr eng::Color kSoftText{0.78f, 0.82f, 0.90f, 1};

// Element numbers of the sliders for createCube::AllFalse / ReSelectMode (0 and 1 are the camera's
// climb and descend buttons).
constexpr int kSpeedSliderNum = 2, kTimeSliderNum = 3, kGravitySliderNum = 4;

// The limits of a slider and the value it starts at, which should lie between them.
struct SliderRange {
    float min, max, value;
};
constexpr SliderRange kSpeedRange{1, 10, 3.2f};
constexpr SliderRange kTimeRange{0, 2, 1};
// Down to the title's heavy gravity, so that the slider shows it when the game starts with it.
constexpr SliderRange kGravityRange{-100, 0, -9.81f};

// Offsets are measured from the panel's top-left corner, so y is negative going down. An empty
// group leaves the toggle independent, as for camera shake.
eng::Ref<eng::Toggle> MakeToggle(eng::Engine& e, const std::string& name, eng::SceneObject parent,
                                 eng::Vector2 offset, float width, const std::string& label,
                                 eng::Ref<eng::ToggleGroup> group) {
    eng::SceneObject o = ui::Element(e, name, parent, {0, 1}, offset, {width, 44});
    auto t = o.AddComponent<eng::Toggle>();
    t->group = group;
    auto text = o.AddComponent<eng::Text>();
    text->text = label;
    text->fontSize = 21;
    text->alignment = eng::TextAnchor::MiddleLeft;
    return t;
}

// A labelled slider row whose value is shown at its right; holding it suspends placement.
eng::Ref<eng::Slider> MakeSlider(eng::Engine& e, const std::string& name, eng::SceneObject parent, float y,
                                 const std::string& label, SliderRange range, int uiNum,
                                 eng::Ref<createCube> controller) {
    ui::Label(e, name + "Label", parent, {0, 1}, {28, y}, {170, 44}, label, 21)->color = kSoftText;
    eng::SceneObject o = ui::Element(e, name, parent, {0, 1}, {200, y}, {300, 40});
    auto s = o.AddComponent<eng::Slider>();
    s->minValue = range.min;
    s->maxValue = range.max;
    // Sets the start value without raising onValueChanged, so building the panel does not count as
    // a change by the player.
    s->SetValueWithoutNotify(range.value);
    auto value = ui::Label(e, name + "Value", parent, {0, 1}, {516, y}, {80, 44}, "", 21);
    // Holds the read-out by reference and checks it on each call, since the slider's listener
    // outlives this function.
    auto show = [value](float v) {
        // Two decimals fit easily: the longest value in the ranges above, "-100.00", takes 8 bytes
        // with its terminator.
        char buf[16];
        std::snprintf(buf, sizeof(buf), "%.2f", v);
        if (value) value->text = buf;
    };
    // Called by hand because the silent start value triggers no listener; without it the read-out
    // would stay empty until the first move.
    show(range.value);
    s->onValueChanged.AddListener(show);
    auto hold = o.AddComponent<eng::PointerHandlers>();
    // Press and release pass the same element number, so the controller can tell which control is
    // held. The two calls belong together: a press without its release call would leave placement
    // suspended.
    hold->onPointerDown.AddListener([controller, uiNum] {
        if (controller) controller->AllFalse(uiNum);
    });
    hold->onPointerUp.AddListener([controller, uiNum] {
        if (controller) controller->ReSelectMode(uiNum);
    });
    return s;
}

}  // namespace

eng::SceneObject BuildSettingsPanel(eng::Engine& e, eng::SceneObject canvas,
                                    eng::Ref<createCube> controller) {
    eng::SceneObject panel = ui::Element(e, "SettingPanel", canvas, {0.5f, 0.5f}, {0, 20}, {640, 460});
    ui::Background(panel, kPanel, 20, true);
    ui::Label(e, "SettingTitle", panel, {0.5f, 1}, {0, -16}, {600, 50}, "<b>Settings</b>", 32,
              eng::TextAnchor::MiddleCenter);

    // Quality: exactly one of the four is on; the chosen level is applied when its toggle turns on.
    ui::Label(e, "QualityLabel", panel, {0, 1}, {28, -76}, {300, 36}, "Quality", 21)->color = kSoftText;
    auto group = panel.AddComponent<eng::ToggleGroup>();
    // One row per quality level: the object's name, its caption, the controller field that
    // receives the toggle and the method that applies the level. Member pointers let one loop wire
    // all four.
    struct QualityToggle {
        const char* name;
        const char* label;
        eng::Ref<eng::Toggle> createCube::*field;
        void (createCube::*apply)();
    };
    const QualityToggle toggles[] = {
        {"FknUltraLowToggle", "Lowest", &createCube::FknUltraLowToggle,
         &createCube::SetFuckinUltraLowQuality},
        {"UltraLowToggle", "Ultra low", &createCube::ultraLowToggle, &createCube::SetUltraLowQuality},
        {"LowToggle", "Low", &createCube::lowSetToggle, &createCube::SetLowQuality},
        {"HighToggle", "High", &createCube::highSetToggle, &createCube::SetHighQuality},
    };
    for (int i = 0; i < 4; ++i) {
        const QualityToggle& q = toggles[i];
        // A step of 148 leaves 8 between toggles 140 wide. They start at 28, 176, 324 and 472, and
        // the last ends at 612, which leaves the same margin of 28 in the 640 panel.
        auto t = MakeToggle(e, q.name, panel, {28.0f + 148 * i, -116}, 140, q.label, group);
        // Copied out so that the listener captures the pointer by value; q refers to a local table
        // that is gone when the player clicks.
        auto apply = q.apply;
        t->onValueChanged.AddListener([controller, apply](bool on) {
            // Switching levels also turns the old toggle off, and that event is ignored here so
            // that only the new level is applied.
            if (on && controller) (controller.get()->*apply)();
        });
        if (controller) controller.get()->*q.field = t;
    }

    auto shake = MakeToggle(e, "ShakeToggle", panel, {28, -176}, 300, "Camera shake", {});
    // The new state is not passed on, as SwitchShakeCamera takes no argument.
    shake->onValueChanged.AddListener([controller](bool) {
        if (controller) controller->SwitchShakeCamera();
    });

    auto speed =
        MakeSlider(e, "SpeedSlider", panel, -246, "Camera speed", kSpeedRange, kSpeedSliderNum, controller);
    // Runs after the read-out listener added in MakeSlider. ChangeSpeed gets no value; the
    // controller is given the slider itself below.
    speed->onValueChanged.AddListener([controller](float) {
        if (controller) controller->ChangeSpeed();
    });

    auto timeSlider =
        MakeSlider(e, "TimeSlider", panel, -310, "Game speed", kTimeRange, kTimeSliderNum, controller);
    // Placed on the slider's own object, and told of each change without being passed the value.
    // Gravity is wired the same way.
    auto timeChange = timeSlider.gameObject().AddComponent<game::TimeChangeSlider>();
    timeSlider->onValueChanged.AddListener([timeChange](float) {
        if (timeChange) timeChange->UpdateTimeValue();
    });

    // Slider rows are 64 apart. This last one ends at 374 + 44 = 418, inside the panel's height of
    // 460; another row would need a taller panel.
    auto gravity =
        MakeSlider(e, "GravitySlider", panel, -374, "Gravity", kGravityRange, kGravitySliderNum, controller);
    auto gravityManager = gravity.gameObject().AddComponent<game::GravityManager>();
    gravity->onValueChanged.AddListener([gravityManager](float) {
        if (gravityManager) gravityManager->MoveSlider();
    });

    if (controller) {
        controller->shakeToggle = shake;
        controller->speedSlider = speed;
    }
    // Added last so that it starts after the sliders above: game speed and gravity are reset at
    // scene start although the panel is closed.
    panel.AddComponent<game::DeactivateOnStart>();
    return panel;
}

}  // namespace content
