#include "content/camera_ui/CameraUiParts.h"
#include "content/camera_ui/HudStyle.h"

namespace content {

namespace {

constexpr float kStickSize = 180;
// Above the mode bar, which takes the bottom 82 pixels.
constexpr float kStickBottom = 104;

void AddJoystick(eng::Engine& e, const std::string& name, eng::SceneObject canvas, eng::Vector2 anchor,
                 eng::Vector2 offset) {
    auto j = ui::Element(e, name, canvas, anchor, offset, {kStickSize, kStickSize})
                 .AddComponent<eng::JoystickWidget>();
    j->handleRange = 60;
    j->baseColor = {1, 1, 1, 0.22f};
    j->knobColor = {1, 1, 1, 0.75f};
}

// A hold button: pressing starts, releasing stops.
void AddHoldButton(eng::Engine& e, const std::string& name, eng::SceneObject canvas, eng::Vector2 offset,
                   const std::string& caption, std::function<void()> down, std::function<void()> up) {
    eng::SceneObject b = ui::Element(e, name, canvas, {1, 0}, offset, {88, 70});
    ui::Background(b, hud::kButtonDark, 16, true);
    b.AddComponent<eng::Button>();
    auto hold = b.AddComponent<eng::PointerHandlers>();
    hold->onPointerDown.AddListener(std::move(down));
    hold->onPointerUp.AddListener(std::move(up));
    ui::Caption(e, b, caption, 20)->bold = true;
}

}  // namespace

const char* const kPadHolder = "PadControls";

eng::SceneObject BuildControlCanvas(eng::Engine& e, eng::Ref<game::mainCamera> camera) {
    eng::SceneObject canvas = e.CreateObject("ControlCanvas");
    canvas.AddComponent<eng::RectTransform>()->Stretch();
    // Below the heads-up canvas, so that open panels cover the joysticks and hold buttons.
    canvas.AddComponent<eng::Canvas>()->sortingOrder = -1;
    // The pads and hold buttons sit in a holder of their own, so that they can step aside while a
    // big prop panel is open without touching the canvas that "Pad -" and "Pad +" switch.
    eng::SceneObject pads = e.CreateObject(kPadHolder, canvas);
    pads.AddComponent<eng::RectTransform>()->Stretch();
    AddJoystick(e, "Movement", pads, {0, 0}, {36, kStickBottom});
    AddJoystick(e, "Rotate", pads, {1, 0}, {-36, kStickBottom});
    constexpr float x = -36 - kStickSize - 8;
    AddHoldButton(
        e, "Climb", pads, {x, kStickBottom + 94}, "UP",
        [camera] {
            if (camera) camera->TStartPush();
        },
        [camera] {
            if (camera) camera->TStopPush();
        });
    AddHoldButton(
        e, "Descend", pads, {x, kStickBottom + 12}, "DOWN",
        [camera] {
            if (camera) camera->BStartPush();
        },
        [camera] {
            if (camera) camera->BStopPush();
        });
    return canvas;
}

}  // namespace content
