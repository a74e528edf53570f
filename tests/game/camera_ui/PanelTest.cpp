// Panel switching: every request row of the interface manager in the game scene, the first-visit
// explanation, the statistics button, and the scripted clicks that the report's interface list shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CameraUiRunSupport.h"
#include "game/camera_ui/InfoManager.h"
#include "game/camera_ui/StatsButton.h"
#include "game/camera_ui/UIManager.h"
#include "game/diagnostics/ProfileStats.h"
#include "game/stages/StageManager.h"

namespace {

using game::UIManager;

// Panel requests are checked at two levels. Some tests build the game scene in the process, send
// texts to UIManager::OpenCloseUI or click buttons, and read the objects' active flags, canvases
// and settings directly. Others pass a script of timed clicks to camtest::RunIn and search the
// interface list of the reports it writes. Tests about a later start use one data directory for
// both starts, and the second start sees only what the first one stored there.
struct RowCase {
    const char* request;
    std::vector<const char*> before;  // objects made active first
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

class PanelRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(PanelRows, ShowAndHideWhatTheRowSays) {
    const RowCase& c = GetParam();
    gametest::GameRun run;
    run.Frames(2);
    auto ui = run.engine->FindObjectOfType<UIManager>();
    ASSERT_TRUE(ui);
    // An object is activated together with its whole chain of parents, up to the root, so that a
    // nested one such as SaveConfirm is really open before the request. Without this, a check that
    // a request hides something could pass merely because it was hidden from the start.
    for (const char* name : c.before) {
        eng::SceneObject o = run.AnyNamed(name);
        ASSERT_TRUE(o) << name;
        for (eng::SceneObject p = o; p; p = p.parent()) p.SetActive(true);
    }
    ui->OpenCloseUI(c.request);
    // activeSelf reads the object's own flag, not its parents', so these checks cover exactly the
    // objects that the row names.
    for (const char* name : c.shown) EXPECT_TRUE(run.AnyNamed(name).activeSelf()) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(run.AnyNamed(name).activeSelf()) << name;
}

// A row with an empty first list starts from the scene as it loads. Rows that close something open
// it first, and some also list what must survive: CloseSaveConfirm hides SaveConfirm but has to
// leave SavePanel active.
INSTANTIATE_TEST_SUITE_P(
    Requests, PanelRows,
    ::testing::Values(
        RowCase{"OpenSetting", {}, {"SettingPanel"}, {}},
        RowCase{"CloseSetting", {"SettingPanel"}, {}, {"SettingPanel"}},
        RowCase{"OpenSave", {"LoadPanel", "LoadConfirm"}, {"SavePanel"}, {"LoadPanel", "LoadConfirm"}},
        RowCase{"CloseSave",
                {"SavePanel", "AfterSave", "SaveConfirm"},
                {},
                {"AfterSave", "SaveConfirm", "SavePanel"}},
        RowCase{"CloseSaveConfirm", {"SavePanel", "SaveConfirm"}, {"SavePanel"}, {"SaveConfirm"}},
        RowCase{"OpenAfterSave", {"SavePanel"}, {"AfterSave"}, {}},
        // Opening the load panel closes the save panel, its confirmation and the after-save message.
        RowCase{"OpenLoad",
                {"SavePanel", "SaveConfirm", "AfterSave"},
                {"LoadPanel"},
                {"SavePanel", "SaveConfirm", "AfterSave"}},
        RowCase{"CloseLoad", {"LoadPanel", "LoadConfirm"}, {}, {"LoadConfirm", "LoadPanel"}},
        RowCase{"CloseLoadConfirm", {"LoadPanel", "LoadConfirm"}, {"LoadPanel"}, {"LoadConfirm"}},
        RowCase{"HideControl", {}, {}, {"ControlCanvas"}},
        RowCase{"OpenStructure", {}, {"StructurePanel"}, {"OpenStructure", "OpenStructure2"}},
        RowCase{
            "CloseStructure", {"StructurePanel"}, {"OpenStructure", "OpenStructure2"}, {"StructurePanel"}},
        RowCase{"OpenConveyor", {}, {"ConveyorPanel"}, {"OpenConveyor"}},
        RowCase{"CloseConveyor", {"ConveyorPanel"}, {"OpenConveyor"}, {"ConveyorPanel"}},
        RowCase{"OpenStagePanel", {}, {"StagePanel"}, {}},
        RowCase{"CloseStagePanel", {"StagePanel"}, {}, {"StagePanel"}},
        RowCase{"openSetting", {}, {}, {"SettingPanel"}}),  // case matters: unknown texts do nothing
    [](const auto& info) {
        // The last row, index 16, differs from the first only in the case of one letter, so it
        // gets a name of its own. The index is a position in the list above: a row inserted before
        // the last one shifts it, and this number must follow.
        std::string n = info.param.request;
        return info.index == 16 ? "Unknown" : n;
    });

// Reads the Canvas component's enabled state, which is separate from the object's active flag. An
// object without a Canvas counts as off.
bool CanvasOn(gametest::GameRun& run, const std::string& name) {
    auto c = run.AnyNamed(name).GetComponent<eng::Canvas>();
    return c && c->enabled();
}

TEST(PanelCanvases, HideAndAppearKeepTheTankInterfaceForTankView) {
    gametest::GameRun run;
    run.Frames(2);
    auto ui = run.engine->FindObjectOfType<UIManager>();
    // A tank interface as the tank part will add it: disabled outside tank view.
    eng::SceneObject tank = run.engine->CreateObject("CanvasTank");
    tank.AddComponent<eng::RectTransform>()->Stretch();
    tank.AddComponent<eng::Canvas>()->SetEnabled(false);
    ui->canvases.push_back(tank);

    // hud, controls and tankOn are the expected enabled states of the three canvases, while
    // hidePanel is the expected active flag of HidePanel.
    struct Step {
        const char* request;
        int cameraMode;
        bool hud, controls, tankOn, hidePanel;
    };
    // The steps share one scene, so each AppearCanvas undoes the HideCanvas before it. The camera
    // mode is set before the request because it decides the outcome: in mode 0 the tank canvas
    // stays off when the others return, and in mode 1 it comes on with them.
    for (Step s :
         {Step{"HideCanvas", 0, false, false, false, true}, Step{"AppearCanvas", 0, true, true, false, false},
          Step{"HideCanvas", 1, false, false, false, true},
          Step{"AppearCanvas", 1, true, true, true, false}}) {
        game::GlobalVariables::nowCameraMode = s.cameraMode;
        ui->OpenCloseUI(s.request);
        EXPECT_EQ(CanvasOn(run, "Canvas"), s.hud) << s.request;
        EXPECT_EQ(CanvasOn(run, "ControlCanvas"), s.controls) << s.request;
        EXPECT_EQ(CanvasOn(run, "CanvasTank"), s.tankOn) << s.request << s.cameraMode;
        EXPECT_EQ(run.AnyNamed("HidePanel").activeSelf(), s.hidePanel) << s.request;
    }
}

TEST(PanelCanvases, AppearControlDoesNothingInTheBreakGame) {
    gametest::GameRun run;
    run.Frames(2);
    auto ui = run.engine->FindObjectOfType<UIManager>();
    // Cinema mode goes first: HideControl deactivates the canvas and AppearControl leaves it so.
    // The second pass shows that the same pair of requests brings it back once the flag is off.
    // This order also leaves the static flag false when the test ends.
    for (bool cinema : {true, false}) {
        game::StageManager::isCinemaMode = cinema;
        ui->OpenCloseUI("HideControl");
        ui->OpenCloseUI("AppearControl");
        EXPECT_EQ(run.AnyNamed("ControlCanvas").activeSelf(), !cinema);
    }
}

TEST(PanelCloseSetting, StoresTheCameraSpeedForTheNextStart) {
    std::string dir = apptest::TempDir("_data").string();
    {
        gametest::GameRun run(dir);
        run.Frames(2);
        run.engine->FindObjectOfType<UIManager>()->OpenCloseUI("OpenSetting");
        run.Frames(1);
        ASSERT_TRUE(run.engine->ui().SetValueByName("SpeedSlider", "5"));
        EXPECT_FALSE(run.engine->settings().HasKey("SPEED"));  // stored only when the panel closes
        run.Click("CloseSetting");
        EXPECT_FLOAT_EQ(run.engine->settings().GetFloat("SPEED", 0), 5);
        EXPECT_FALSE(run.AnyNamed("SettingPanel").activeSelf());
    }
    gametest::GameRun next(dir);
    next.Frames(2);
    EXPECT_FLOAT_EQ(game::GlobalVariables::speedValue, 5);
}

TEST(PanelBackKey, ClosesTheOpenPanelAndTheSaveNameDialogBeforeItsPanel) {
    gametest::GameRun run(apptest::TempDir("_back").string());
    run.Frames(2);
    // One frame runs with the key down and one after its release, so that a second call is a new
    // press and not the same key still held.
    auto back = [&run] {
        run.KeyDown("Escape");
        run.Frames(1);
        run.KeyUp("Escape");
        run.Frames(1);
    };
    run.Click("OpenSetting");
    ASSERT_TRUE(run.AnyNamed("SettingPanel").activeSelf());
    ASSERT_TRUE(run.engine->ui().SetValueByName("SpeedSlider", "7"));
    back();
    EXPECT_FALSE(run.AnyNamed("SettingPanel").activeSelf());
    EXPECT_FLOAT_EQ(run.engine->settings().GetFloat("SPEED", 0), 7) << "closed as its own button does";
    EXPECT_TRUE(run.AnyNamed("OpenSetting").activeInHierarchy());
    // The free-name dialog takes the back key first; the save panel under it goes on the next press.
    run.Click("OpenSave");
    run.Click("OpenSaveName");
    ASSERT_TRUE(run.AnyNamed("SaveNamePanel").activeInHierarchy());
    back();
    EXPECT_FALSE(run.AnyNamed("SaveNamePanel").activeInHierarchy());
    EXPECT_TRUE(run.AnyNamed("SavePanel").activeSelf());
    back();
    EXPECT_FALSE(run.AnyNamed("SavePanel").activeSelf());
}

// stored is the FIRST setting before the run and after is its value once the run ends. A first
// visit turns no value into 10, while a stored 2 suppresses the explanation and stays 2.
struct FirstCase {
    const char* name;
    int stored;  // -1: nothing stored
    bool shown;
    int after;
};

class PanelFirstVisit : public ::testing::TestWithParam<FirstCase> {};

TEST_P(PanelFirstVisit, ShowsTheExplanationOnTheFirstVisitOnly) {
    const FirstCase& c = GetParam();
    auto dir = apptest::TempDir(std::string("_") + c.name);
    // A temporary engine writes the setting into dir/data, the directory that RunIn hands to the
    // game, and is gone by the end of the statement, before the run begins. With -1 nothing is
    // written, so the key is really absent.
    if (c.stored >= 0) {
        eng::EngineOptions o;
        o.dataDir = (dir / "data").string();
        eng::Engine(o).settings().SetInt("FIRST", c.stored);
    }
    // Shown at once and still there a second later: it stays until closed.
    auto rep = camtest::RunIn(dir, "2 report first.json\n", 60);
    ASSERT_EQ(rep.status, 0) << rep.err;
    EXPECT_EQ(camtest::InUi(apptest::ReadFile(dir / "first.json"), "CloseInfo"), c.shown);
    EXPECT_EQ(camtest::InUi(rep.text, "CloseInfo"), c.shown);
    EXPECT_EQ(camtest::Setting(rep, "FIRST"), c.after);
    // The next start never shows it by itself.
    auto again = camtest::RunIn(dir, "", 3);
    EXPECT_FALSE(camtest::InUi(again.text, "CloseInfo"));
}

INSTANTIATE_TEST_SUITE_P(Visits, PanelFirstVisit,
                         ::testing::Values(FirstCase{"First", -1, true, 10},
                                           FirstCase{"Again", 10, false, 10},
                                           FirstCase{"AfterBreakGame", 2, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelStats, TwoPressesShowAndRemoveTheOverlay) {
    gametest::GameRun run;
    run.Frames(2);
    run.Click("StatsButton");
    ASSERT_EQ(run.engine->FindObjectsOfType<game::ProfileStats>().size(), 1u);
    EXPECT_EQ(run.engine->FindObjectOfType<game::ProfileStats>().gameObject().position(), eng::Vector3{});
    run.Click("StatsButton");
    // The overlay's removal is checked one frame after the second press, not straight after the
    // click.
    run.Frames(1);
    EXPECT_TRUE(run.engine->FindObjectsOfType<game::ProfileStats>().empty());
}

// Builds the file name used both in the script and when reading back, so that the two agree: 3
// gives r3.json.
std::string ReportName(size_t i) {
    std::string name = std::to_string(i);
    name.insert(0, 1, 'r');
    name += ".json";
    return name;
}

// The buttons, pressed by name in a scripted run: the report's interface list after each press.
TEST(PanelButtons, ScriptedClicksShowAndHideWhatTheListSays) {
    struct Step {
        const char* click;
        std::vector<const char*> present, absent;
    };
    // All steps belong to one run, so each starts from the state the previous one left, and a row
    // moved or removed changes what later rows find. The first has no click and describes the
    // scene at start. OpenConveyor appears twice to show that asking again leaves the panel open
    // instead of toggling it.
    const std::vector<Step> steps = {
        {nullptr, {"CloseInfo"}, {"CloseSetting"}},
        {"CloseInfo", {"OpenInfo"}, {"CloseInfo"}},
        {"OpenSetting", {"CloseSetting", "SpeedSlider"}, {}},
        {"CloseSetting", {"OpenSetting"}, {"CloseSetting"}},
        {"OpenStagePanel", {"CloseStagePanel", "OpenStructure2"}, {}},
        // Panels never pile: the structure panel opened from the stage panel closes the stage panel.
        {"OpenStructure2", {"CloseStructure"}, {"OpenStructure", "OpenStructure2", "CloseStagePanel"}},
        {"CloseStructure", {"OpenStructure"}, {"CloseStructure"}},
        {"OpenSetting", {"CloseSetting"}, {}},
        {"OpenInfo", {"CloseInfo"}, {"CloseSetting"}},
        {"openProps3", {"closeProps3"}, {"CloseInfo", "ModeCube"}},
        {"OpenConveyor", {"CloseConveyor", "ModeCube"}, {"OpenConveyor"}},
        {"OpenConveyor", {"CloseConveyor"}, {"OpenConveyor"}},
        {"CloseConveyor", {"OpenConveyor"}, {"CloseConveyor"}},
        {"HideControl", {"AppearControl"}, {"Climb", "Descend"}},
        {"AppearControl", {"Climb", "Descend"}, {}},
        {"HideCanvas", {"AppearCanvas"}, {"OpenSetting", "Climb", "ModeCube"}},
        {"AppearCanvas", {"OpenSetting", "Climb", "ModeCube"}, {"AppearCanvas"}},
        {"OpenSave", {"CloseSave"}, {"CloseLoad"}},
        {"OpenLoad", {"CloseLoad"}, {"CloseSave"}},
        {"CloseLoad", {}, {"CloseLoad"}},
    };
    std::string script;
    int frame = 2;
    // Each step takes four frames: the click comes first and the report three frames later. Step
    // 1, for example, clicks on frame 6 and reports on frame 9. After the loop, frame is one past
    // the last report, so running frame + 2 frames includes that report.
    for (size_t i = 0; i < steps.size(); ++i, frame += 4) {
        if (steps[i].click) script += std::to_string(frame) + " click " + steps[i].click + "\n";
        script += std::to_string(frame + 3) + " report " + ReportName(i) + "\n";
    }
    auto dir = apptest::TempDir();
    auto rep = camtest::RunIn(dir, script, frame + 2);
    ASSERT_EQ(rep.status, 0) << rep.err;
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string r = apptest::ReadFile(dir / ReportName(i));
        // InUi finds nothing in an empty text, so without this check a report that was not written
        // would pass every absent test.
        ASSERT_FALSE(r.empty()) << i;
        const char* after = steps[i].click ? steps[i].click : "start";
        for (const char* n : steps[i].present) EXPECT_TRUE(camtest::InUi(r, n)) << after << ": " << n;
        for (const char* n : steps[i].absent) EXPECT_FALSE(camtest::InUi(r, n)) << after << ": " << n;
    }
}

// Closing the building-block panel while it still slides in closes it (the tap counts although the
// button moved under the pointer), and the mode bar it hid works again.
TEST(PanelButtons, BlockPanelClosedWhileOpeningLeavesTheModeBarUsable) {
    // The close click comes four frames after the opening one, while the panel is still moving.
    // ModeBall is clicked 36 frames later, once the panel has had time to leave, and the reported
    // mode name proves that the click reached the button.
    auto dir = apptest::TempDir();
    auto r = camtest::RunIn(
        dir, "2 click CloseInfo\n10 click openProps3\n14 click closeProps3\n50 click ModeBall\n", 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(camtest::InUi(r.text, "closeProps3")) << "the panel is closed";
    EXPECT_TRUE(camtest::InUi(r.text, "ModeCube")) << "the mode bar is back";
    EXPECT_NE(r.text.find("\"modeName\": \"Ball\""), std::string::npos) << "and its buttons work";
}

}  // namespace
