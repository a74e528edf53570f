#include "content/camera_ui/CameraUiParts.h"
#include "content/camera_ui/HudStyle.h"
#include "content/core/UiBuild.h"
#include "game/camera_ui/BGM.h"
#include "game/camera_ui/SkyChoiceLook.h"
#include "game/camera_ui/StatsButton.h"
#include "game/diagnostics/BodyBudgetMeter.h"
#include "game/diagnostics/FPSCounter.h"

namespace content {

namespace {

constexpr float kTop = -16;  // the row under the top edge
constexpr eng::Vector2 kSmall{90, 50};
// The top row runs left to right so that it fits from 16:9 down to 5:3 screens (1200 interface
// units across at 800x480): object count, Home, Reset, "?", the stage badge, then the three panel
// openers, with SAVE and LOAD on the right.
constexpr float kHomeX = 200, kResetX = 296;
constexpr eng::Vector2 kOpener{128, 50};
constexpr float kStagesX = 518, kOpenerStep = 134;
constexpr eng::Vector2 kSide{120, 46};
constexpr float kSideGap = 8;

std::function<void()> Request(eng::Ref<game::UIManager> ui, std::string request) {
    return [ui, request] {
        if (ui) ui->OpenCloseUI(request);
    };
}

}  // namespace

const char* const kSideColumn = "SideColumn";

void BuildFpsLabel(eng::Engine& e, GameSceneContext& scene) {
    auto t =
        ui::Label(e, "FPSCounter", ui::UnderPanels(scene.canvas), {0, 1}, {22, -70}, {160, 30}, "FPS:--", 20);
    t->bold = true;
    // The counter's colour tells the frame rate; a dark rim keeps it readable on the pale sky.
    t->outline = {0, 0, 0, 0.85f};
    t.gameObject().AddComponent<game::FPSCounter>();
    // Beside it: awake bodies against what this machine's physics step can carry.
    auto bodies = ui::Label(e, "BodyBudget", ui::UnderPanels(scene.canvas), {0, 1}, {108, -70}, {200, 30},
                            "Bodies: --", 20);
    bodies->bold = true;
    bodies->outline = {0, 0, 0, 0.85f};
    bodies.gameObject().AddComponent<game::BodyBudgetMeter>();
}

void BuildHudButtons(eng::Engine& e, GameSceneContext& scene, eng::Ref<game::UIManager> ui,
                     eng::Ref<game::mainCamera> camera) {
    eng::SceneObject canvas = scene.canvas;
    // Top left, after the object count: leave the game, start afresh.
    hud::Button(e, "Home", canvas, {0, 1}, {kHomeX, kTop}, kSmall, "Home", hud::kButtonDark, [camera] {
        if (camera) camera->MainButton();
    });
    hud::Button(e, "Reset", canvas, {0, 1}, {kResetX, kTop}, kSmall, "Reset", hud::kClose, [camera] {
        if (camera) camera->ResetButton();
    });

    // What to build on.
    hud::Button(e, "OpenStagePanel", canvas, {0, 1}, {kStagesX, kTop}, kOpener, "Stages", hud::kButton,
                Request(ui, "OpenStagePanel"));
    eng::SceneObject structure =
        hud::Button(e, "OpenStructure", canvas, {0, 1}, {kStagesX + kOpenerStep, kTop}, kOpener, "Structures",
                    hud::kButton, Request(ui, "OpenStructure"));
    eng::SceneObject conveyor =
        hud::Button(e, "OpenConveyor", canvas, {0, 1}, {kStagesX + 2 * kOpenerStep, kTop}, kOpener,
                    "Conveyor", hud::kButton, Request(ui, "OpenConveyor"));
    if (ui) {
        ui->structureOpenButton = structure;
        ui->conveyorOpenButton = conveyor;
    }

    // Right column under the save and load buttons, in a holder of its own so that it can step aside
    // while a big prop panel is open.
    eng::SceneObject column = e.CreateObject(kSideColumn, canvas);
    column.AddComponent<eng::RectTransform>()->Stretch();
    auto sideY = [](int row) { return -104 - static_cast<float>(row) * (kSide.y + kSideGap); };
    hud::Button(e, "OpenSetting", column, {1, 1}, {-16, sideY(0)}, kSide, "Settings", hud::kButtonDark,
                Request(ui, "OpenSetting"));
    eng::SceneObject music =
        hud::Button(e, "BGMSwitch", column, {1, 1}, {-16, sideY(1)}, kSide, "Music", hud::kMusicOn, {});
    if (auto bgm = scene.bgm.GetComponent<game::BGM>()) {
        bgm->BGMSwitch = music;
        bgm->BGM_ON = {nullptr, hud::kMusicOn, "Music ON"};
        bgm->BGM_OFF = {nullptr, hud::kMusicOff, "Music OFF"};
        music.GetComponent<eng::Button>()->onClick.AddListener([bgm] {
            if (bgm) bgm->SwitchBGM();
        });
    }
    constexpr eng::Vector2 half{(kSide.x - kSideGap) / 2, kSide.y};
    eng::SceneObject day = hud::Button(
        e, "SkyDay", column, {1, 1}, {-16 - half.x - kSideGap, sideY(2)}, half, "Day", hud::kDay,
        [camera] {
            if (camera) camera->SetSkyBox(0);
        },
        17);
    eng::SceneObject night = hud::Button(
        e, "SkyNight", column, {1, 1}, {-16, sideY(2)}, half, "Night", hud::kNight,
        [camera] {
            if (camera) camera->SetSkyBox(1);
        },
        17);
    auto skyLook = day.AddComponent<game::SkyChoiceLook>();
    skyLook->dayImage = day.GetComponent<eng::Image>();
    skyLook->nightImage = night.GetComponent<eng::Image>();
    eng::SceneObject stats =
        hud::Button(e, "StatsButton", column, {1, 1}, {-16, sideY(3)}, kSide, "Stats", hud::kButtonDark, {});
    auto statsButton = stats.AddComponent<game::StatsButton>();
    statsButton->statsOb = e.FindTemplate("ProfileStats");
    stats.GetComponent<eng::Button>()->onClick.AddListener([statsButton] {
        if (statsButton) statsButton->OnStatsButton();
    });
    hud::Button(e, "HideCanvas", column, {1, 1}, {-16, sideY(4)}, kSide, "Hide UI", hud::kButtonDark,
                Request(ui, "HideCanvas"));
    hud::Button(e, "HideControl", column, {1, 1}, {-16 - half.x - kSideGap, sideY(5)}, half, "Pad -",
                hud::kButtonDark, Request(ui, "HideControl"), 17);
    hud::Button(e, "AppearControl", column, {1, 1}, {-16, sideY(5)}, half, "Pad +", hud::kButtonDark,
                Request(ui, "AppearControl"), 17);
}

}  // namespace content
