#include "content/camera_ui/CameraUiParts.h"
#include "content/camera_ui/HudStyle.h"
#include "game/camera_ui/InfoManager.h"

namespace content {

namespace {

/// The structure panel's size: one row of controls under its title.
constexpr eng::Vector2 kStructureStrip{640, 146};

std::function<void()> Request(eng::Ref<game::UIManager> ui, std::string request) {
    return [ui, request] {
        if (ui) ui->OpenCloseUI(request);
    };
}

/// Any object with this name, active or not (panels are built inactive); none when absent.
eng::SceneObject FindAny(eng::Engine& e, const std::string& name) {
    for (eng::SceneObject o : e.AllObjects())
        if (o.name() == name) return o;
    return {};
}

}  // namespace

void BuildSwitchedPanels(eng::Engine& e, GameSceneContext& scene, eng::Ref<game::UIManager> ui) {
    eng::SceneObject canvas = scene.canvas;
    // The stage buttons are added by the stage content.
    hud::Panel stage = hud::MakePanel(e, "StagePanel", canvas, {600, 420}, "Stages", "CloseStagePanel",
                                      Request(ui, "CloseStagePanel"));
    eng::SceneObject structure2 = hud::Button(e, "OpenStructure2", stage.root, {0.5f, 0}, {0, 30}, {220, 54},
                                              "Structures", hud::kButton, Request(ui, "OpenStructure"));

    // A strip above the mode bar, between the pads, rather than a box in the middle: a structure is
    // built in the middle of the arena, which the start view shows above the screen's centre, and the
    // player steps through them with the panel open and watches each one rise.
    hud::Panel structure = hud::MakePanel(e, "StructurePanel", canvas, kStructureStrip, "Structures",
                                          "CloseStructure", Request(ui, "CloseStructure"));
    structure.root.GetComponent<eng::RectTransform>()->Place({0.5f, 0}, {0, 88}, kStructureStrip);
    // The structure controls are added by the stage content.

    hud::Panel conveyor = hud::MakePanel(e, "ConveyorPanel", canvas, {600, 380}, "Conveyor", "CloseConveyor",
                                         Request(ui, "CloseConveyor"));

    // The hide panel lives on a canvas of its own, so that it stays when the others are disabled.
    eng::SceneObject hideCanvas = e.CreateObject("HidePanelCanvas");
    hideCanvas.AddComponent<eng::RectTransform>()->Stretch();
    hideCanvas.AddComponent<eng::Canvas>()->sortingOrder = 5;
    eng::SceneObject hidePanel = ui::Element(e, "HidePanel", hideCanvas, {1, 1}, {-16, -16}, {140, 56});
    hud::Button(e, "AppearCanvas", hidePanel, {0.5f, 0.5f}, {0, 0}, {140, 56}, "Show UI", hud::kButtonDark,
                Request(ui, "AppearCanvas"));
    hidePanel.SetActive(false);

    // The settings panel comes without a way out; closing it stores the camera speed.
    eng::SceneObject settings = FindAny(e, "SettingPanel");
    if (settings) {
        hud::Button(e, "CloseSetting", settings, {1, 1}, {-14, -14}, {110, 48}, "Close", hud::kClose,
                    Request(ui, "CloseSetting"));
    }

    if (!ui) return;
    ui->settingPanel = settings;
    ui->stagePanel = stage.root;
    ui->structurePanel = structure.root;
    ui->structureExOpenButton = structure2;
    ui->conveyorPanel = conveyor.root;
    ui->hidePanel = hidePanel;
}

void BuildInfoPanel(eng::Engine& e, GameSceneContext& scene) {
    eng::SceneObject holder = e.CreateObject("InfoManager");
    auto info = holder.AddComponent<game::InfoManager>();
    // In the sky band above the screen's centre, so that the first taps on the ground still build, and
    // below the row of show and share buttons under the top bar, so that none of them covers its title.
    constexpr eng::Vector2 size{660, 196};
    hud::Panel panel = hud::MakePanel(e, "InfoPanel", scene.canvas, size, "How to play", "CloseInfo", [info] {
        if (info) info->CloseInfoPanel();
    });
    panel.root.GetComponent<eng::RectTransform>()->Place({0.5f, 1}, {0, -178}, size);
    auto text = ui::Label(e, "InfoText", panel.root, {0.5f, 0.5f}, {0, -24}, {600, 128},
                          "Pick a shape below and click the ground to build, then knock it down.\n"
                          "Fly: WASD or the left pad.  Look: right mouse button or the right pad.\n"
                          "Up and down: Space and Ctrl, or UP and DOWN.\n"
                          "Undo and redo: Ctrl+Z and Ctrl+Y (purchases and saves stay).\n"
                          "F11 full screen, F12 screenshot.",
                          19, eng::TextAnchor::UpperLeft);
    text->color = hud::kSoftText;
    info->infoPanel = panel.root;
    hud::Button(e, "OpenInfo", scene.canvas, {0, 1}, {392, -16}, {50, 50}, "?", hud::kButtonDark, [info] {
        if (info) info->OpenInfoPanel();
    });
}

}  // namespace content
