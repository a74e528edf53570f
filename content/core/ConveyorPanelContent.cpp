// The buttons of the conveyor panel: one per piece and the auto/free switch. The panel sits at the left
// edge so that the ground in the middle of the screen stays free for laying the line.

#include "content/camera_ui/HudStyle.h"
#include "content/core/ConveyorContent.h"
#include "content/core/UiBuild.h"
#include "game/core/ConveyorPieceBar.h"
#include "game/core/createCube.h"

namespace content {

namespace {

/// Any object with this name, active or not (panels are built inactive); none when absent.
eng::SceneObject FindAny(eng::Engine& e, const std::string& name) {
    for (eng::SceneObject o : e.AllObjects())
        if (o.name() == name) return o;
    return {};
}

constexpr const char* kPieceCaptions[] = {"Straight", "Long", "Up", "Down", "Right", "Left"};
constexpr eng::Vector2 kPanelSize{300, 350};
constexpr eng::Vector2 kPieceButton{128, 52};

}  // namespace

void BuildConveyorPanel(eng::Engine& e, GameSceneContext&, eng::Ref<game::createCube> controller) {
    eng::SceneObject panel = FindAny(e, "ConveyorPanel");
    if (!panel) return;
    if (auto rect = panel.GetComponent<eng::RectTransform>()) rect->Place({0, 1}, {16, -92}, kPanelSize);
    if (auto title = panel.FindChild("ConveyorPanelTitle"))
        if (auto rect = title.GetComponent<eng::RectTransform>()) rect->Place({0, 1}, {14, -16}, {150, 50});

    auto bar = panel.AddComponent<game::ConveyorPieceBar>();
    bar->controller = controller;
    bar->normalColor = hud::kButton;
    for (int i = 0; i < 6; ++i) {
        eng::Vector2 at{14.0f + (i % 2) * (kPieceButton.x + 16), -80.0f - (i / 2) * (kPieceButton.y + 12)};
        eng::SceneObject b = hud::Button(e, "Conveyor" + std::to_string(i), panel, {0, 1}, at, kPieceButton,
                                         kPieceCaptions[i], hud::kButton, [controller, i] {
                                             if (controller) controller->ChangeModeConveyor(i);
                                         });
        bar->pieces.push_back(b.GetComponent<eng::Image>());
    }

    eng::SceneObject autoButton =
        ui::Element(e, "ConveyorAuto", panel, {0.5f, 0}, {0, 14}, {kPanelSize.x - 28, 72});
    ui::Background(autoButton, hud::kButtonDark, 12, true);
    autoButton.AddComponent<eng::Button>()->onClick.AddListener([controller] {
        if (controller) controller->SwitchAutoMode();
    });
    auto label = ui::Caption(e, autoButton, "AUTO\r\nMODE", 24);
    label->bold = true;
    if (controller) {
        controller->convAutoText = label;
        label->text = controller->convAutoFlg ? "AUTO\r\nMODE" : "FREE\r\nMODE";
    }
}

}  // namespace content
