// Start-up of the placement controller from the persisted settings: defaults, out-of-range and
// wrong-kind values, the restore flag, and the play settings the scene resets on every start.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"
#include "support/GameRunSupport.h"

namespace {

using game::createCube;
using game::GlobalVariables;

/// Writes settings into `dir` as an earlier run would have left them.
void StoreSettings(const std::string& dir, const std::function<void(eng::Settings&)>& write) {
    // The engine here is a local and is gone when the function returns, so the run started later
    // on the same directory has only the stored values to go by.
    eng::EngineOptions o;
    o.dataDir = dir;
    eng::Engine e(o);
    write(e.settings());
}

// A missing Toggle reads as false, the same as one that is switched off, so only an expected true
// proves that the toggle is there.
bool ToggleOn(gametest::GameRun& run, const std::string& name) {
    auto t = run.AnyNamed(name).GetComponent<eng::Toggle>();
    return t && t->isOn();
}

// One row of the start-up table: `stored` prepares the settings, and the other fields after the
// name are what must hold one frame into the run. `quality` is read back from the settings, so a
// stored 7 has to come back as 1.
struct StartCase {
    const char* name;
    std::function<void(eng::Settings&)> stored;
    int quality;  // "QUALITY" after start-up
    const char* qualityToggle;
    // Not the same number as `quality`: stored levels 0, 1 and 3 all give 1 here, and only level 2
    // gives 2.
    int qualitySet;
    // Seconds per physics step. The step grows as the solver iterations fall: 0.03 with 30 on the
    // default level, 0.12 with 5 on level 3.
    float fixedStep;
    int solverIterations;
    bool shake;
    float speed;
};

class ControllerStartup : public ::testing::TestWithParam<StartCase> {};

// Each row writes its settings first, then starts a game on the same directory and compares the
// settings, the widgets, the engine and the game's statics, which must all agree after start-up.
TEST_P(ControllerStartup, AppliesTheStoredSettingsOrFallsBack) {
    const StartCase& c = GetParam();
    std::string tag = "_";
    tag += c.name;
    // The case name is part of the directory name, to keep the settings of one row out of another.
    std::string dir = apptest::TempDir(tag).string();
    StoreSettings(dir, c.stored);
    gametest::GameRun run(dir);
    // The controller starts up in this frame and not while the run is constructed, so nothing
    // below can be read earlier.
    run.Frames(1);
    eng::Engine& e = *run.engine;
    createCube& cc = run.controller();
    // No row expects -1, so this also fails if start-up leaves the key unset or stored as a float:
    // the value used must be written back as an int.
    EXPECT_EQ(e.settings().GetInt("QUALITY", -1), c.quality);
    // Checking all four names proves that exactly one toggle is on, not just that the wanted one
    // is.
    for (const char* t : {"FknUltraLowToggle", "UltraLowToggle", "LowToggle", "HighToggle"})
        EXPECT_EQ(ToggleOn(run, t), std::string(t) == c.qualityToggle) << t;
    EXPECT_EQ(cc.qualitySet, c.qualitySet);
    EXPECT_FLOAT_EQ(e.time().fixedDeltaTime(), c.fixedStep);
    EXPECT_EQ(e.physics().solverIterations(), c.solverIterations);
    EXPECT_EQ(GlobalVariables::isShakeCamera, c.shake);
    EXPECT_EQ(ToggleOn(run, "ShakeToggle"), c.shake);
    EXPECT_FLOAT_EQ(GlobalVariables::speedValue, c.speed);
    EXPECT_FLOAT_EQ(run.AnyNamed("SpeedSlider").GetComponent<eng::Slider>()->value(), c.speed);
    // These three do not depend on the row: camera mode, build mode and count start the same
    // whatever was stored.
    EXPECT_EQ(GlobalVariables::nowCameraMode, 0);
    EXPECT_EQ(cc.modeName, createCube::ModeName::Cube);
    EXPECT_EQ(createCube::materialCounter, 0);
}

// Values of the wrong kind count as absent, so a float 0 for SHAKE leaves shaking on, while an int
// 0 or 2 turns it off. An unknown quality falls back to 1 and is not clamped to the nearest level.
// A speed of 1000 is cut to 10, but infinity gives the default 3.2. The row names become test
// names, so they must stay unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, ControllerStartup,
    ::testing::Values(
        StartCase{"Nothing", [](eng::Settings&) {}, 1, "LowToggle", 1, 0.03f, 30, true, 3.2f},
        StartCase{"Quality7", [](eng::Settings& s) { s.SetInt("QUALITY", 7); }, 1, "LowToggle", 1, 0.03f, 30,
                  true, 3.2f},
        StartCase{"QualityNegative", [](eng::Settings& s) { s.SetInt("QUALITY", -4); }, 1, "LowToggle", 1,
                  0.03f, 30, true, 3.2f},
        StartCase{"QualityAsFloat", [](eng::Settings& s) { s.SetFloat("QUALITY", 2.0f); }, 1, "LowToggle", 1,
                  0.03f, 30, true, 3.2f},
        StartCase{"UltraLow", [](eng::Settings& s) { s.SetInt("QUALITY", 0); }, 0, "UltraLowToggle", 1, 0.06f,
                  6, true, 3.2f},
        StartCase{"High", [](eng::Settings& s) { s.SetInt("QUALITY", 2); }, 2, "HighToggle", 2, 0.03f, 50,
                  true, 3.2f},
        StartCase{"FknUltraLow", [](eng::Settings& s) { s.SetInt("QUALITY", 3); }, 3, "FknUltraLowToggle", 1,
                  0.12f, 5, true, 3.2f},
        StartCase{"Shake2", [](eng::Settings& s) { s.SetInt("SHAKE", 2); }, 1, "LowToggle", 1, 0.03f, 30,
                  false, 3.2f},
        StartCase{"Shake0", [](eng::Settings& s) { s.SetInt("SHAKE", 0); }, 1, "LowToggle", 1, 0.03f, 30,
                  false, 3.2f},
        StartCase{"ShakeAsFloat", [](eng::Settings& s) { s.SetFloat("SHAKE", 0.0f); }, 1, "LowToggle", 1,
                  0.03f, 30, true, 3.2f},
        StartCase{"Speed", [](eng::Settings& s) { s.SetFloat("SPEED", 5.5f); }, 1, "LowToggle", 1, 0.03f, 30,
                  true, 5.5f},
        StartCase{"SpeedAsInt", [](eng::Settings& s) { s.SetInt("SPEED", 5); }, 1, "LowToggle", 1, 0.03f, 30,
                  true, 3.2f},
        // Beyond the slider's range the camera takes what the slider can show.
        StartCase{"SpeedHuge", [](eng::Settings& s) { s.SetFloat("SPEED", 1000.0f); }, 1, "LowToggle", 1,
                  0.03f, 30, true, 10.0f},
        StartCase{"SpeedInfinite",
                  [](eng::Settings& s) { s.SetFloat("SPEED", std::numeric_limits<float>::infinity()); }, 1,
                  "LowToggle", 1, 0.03f, 30, true, 3.2f}),
    [](const ::testing::TestParamInfo<StartCase>& i) { return std::string(i.param.name); });

// With `isLoad` set, the first start keeps the count of 42 and clears the flag; `nameNum` goes
// back to 0 even so. The second start finds the flag cleared and zeroes the count.
TEST(ControllerStartupRestore, ARestoreKeepsTheCountOnceAndTheNextLoadResetsIt) {
    gametest::GameRun run;
    // The statics have to be set between construction and the first frame, because start-up reads
    // them in that frame.
    createCube::isLoad = true;
    createCube::materialCounter = 42;
    createCube::nameNum = 7;
    run.Frames(1);
    EXPECT_EQ(createCube::materialCounter, 42);
    EXPECT_FALSE(createCube::isLoad);
    EXPECT_EQ(createCube::nameNum, 0);
    run.engine->scenes().LoadScene(run.engine->scenes().IndexOf("game"));
    run.Frames(2);
    EXPECT_EQ(createCube::materialCounter, 0);
}

// Time scale and gravity belong to the engine and not to a scene, so a changed value would carry
// over into the game if start-up did not set both again.
TEST(ControllerStartupRestore, EveryStartResetsGameSpeedAndGravityAndClosesTheSettings) {
    gametest::GameRun run;
    // As the previous scene may leave them (the title scene sets a strong gravity).
    run.engine->time().SetTimeScale(0.3f);
    run.engine->physics().SetGravity({0, -100, 0});
    run.Frames(1);
    EXPECT_FLOAT_EQ(run.engine->time().timeScale(), 1);
    EXPECT_FLOAT_EQ(run.engine->physics().gravity().y, -9.81f);
    EXPECT_FALSE(run.AnyNamed("SettingPanel").activeSelf());
    EXPECT_FALSE(run.AnyNamed("DragHint").activeSelf());
}

}  // namespace
