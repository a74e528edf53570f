// The settings panel's controls as a player uses them: quality levels, camera shake, camera speed,
// game speed and gravity, and what the next start of the game scene keeps.

#include <gtest/gtest.h>

#include <string>

#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"
#include "support/GameRunSupport.h"

namespace {

using game::createCube;

// One row ties a toggle to everything it must change. The stored value and the graphics preset
// agree in each row, but qualitySet is coarser: the two ultra-low toggles store 0 and 3 and both
// leave qualitySet at 1. The saved number therefore cannot be replaced by qualitySet without
// losing the difference between levels.
struct QualityCase {
    const char* toggle;
    int stored;
    int qualitySet;
    float fixedStep;
    int solverIterations;
    int graphicsPreset;
};

class QualityChoice : public ::testing::TestWithParam<QualityCase> {};

TEST_P(QualityChoice, IsAppliedStoredAndKeptForTheNextStart) {
    const QualityCase& c = GetParam();
    // Both runs share this directory, which is how the second one finds what the first stored. The
    // toggle name in the suffix keeps the four cases apart.
    std::string dir = apptest::TempDir(std::string("_") + c.toggle).string();
    {
        // The inner scope ends this run before the next one opens the same directory.
        gametest::GameRun run(dir);
        run.Frames(1);
        // Start from another level so the toggle really changes.
        run.SetSetting(c.stored == createCube::LOW ? "HighToggle" : "LowToggle", "1");
        run.SetSetting(c.toggle, "1");
        eng::Engine& e = *run.engine;
        // The fallback of -1 matches no stored level, so a key that was never written fails the
        // check.
        EXPECT_EQ(e.settings().GetInt("QUALITY", -1), c.stored);
        EXPECT_EQ(run.controller().qualitySet, c.qualitySet);
        EXPECT_FLOAT_EQ(e.time().fixedDeltaTime(), c.fixedStep);
        EXPECT_EQ(e.physics().solverIterations(), c.solverIterations);
        EXPECT_EQ(e.graphics().qualityLevel(), c.graphicsPreset);
    }
    // Nothing is set in this run, so the toggle state and the step can only come from the stored
    // setting.
    gametest::GameRun next(dir);
    next.Frames(1);
    EXPECT_TRUE(next.AnyNamed(c.toggle).GetComponent<eng::Toggle>()->isOn());
    EXPECT_FLOAT_EQ(next.engine->time().fixedDeltaTime(), c.fixedStep);
}

INSTANTIATE_TEST_SUITE_P(Levels, QualityChoice,
                         ::testing::Values(QualityCase{"HighToggle", 2, 2, 0.03f, 50, 2},
                                           QualityCase{"LowToggle", 1, 1, 0.03f, 30, 1},
                                           QualityCase{"UltraLowToggle", 0, 1, 0.06f, 6, 0},
                                           QualityCase{"FknUltraLowToggle", 3, 1, 0.12f, 5, 3}),
                         [](const ::testing::TestParamInfo<QualityCase>& i) {
                             // The toggle names hold letters only, which GoogleTest accepts as a
                             // test name suffix.
                             return std::string(i.param.toggle);
                         });

TEST(PlaySettings, ShakeOffIsStoredAndKeptAfterARestart) {
    std::string dir = apptest::TempDir("_shake").string();
    {
        gametest::GameRun run(dir);
        run.Frames(1);
        // Shake has to be on to begin with, or the check after the toggle would pass without any
        // change.
        ASSERT_TRUE(game::GlobalVariables::isShakeCamera);
        run.SetSetting("ShakeToggle", "0");
        EXPECT_FALSE(game::GlobalVariables::isShakeCamera);
        EXPECT_EQ(run.engine->settings().GetInt("SHAKE", -1), 0);
    }
    gametest::GameRun next(dir);
    next.Frames(1);
    EXPECT_FALSE(game::GlobalVariables::isShakeCamera);
}

TEST(PlaySettings, SlidersSetCameraSpeedGameSpeedAndGravity) {
    gametest::GameRun run;
    run.Frames(1);
    run.SetSetting("SpeedSlider", "5");
    EXPECT_FLOAT_EQ(game::GlobalVariables::speedValue, 5);
    run.SetSetting("TimeSlider", "0.45");
    EXPECT_FLOAT_EQ(run.engine->time().timeScale(), 0.45f);
    // The slider value goes into gravity's y as it is, sign included; x and z stay 0.
    run.SetSetting("GravitySlider", "-20");
    eng::Vector3 g = run.engine->physics().gravity();
    EXPECT_EQ(g, (eng::Vector3{0, -20, 0}));
    // Plain cubes made in high quality stay plain after switching to a lower level.
    run.controller().SetHighQuality();
    run.Hold({640, 360}, 4);
    run.controller().SetLowQuality();
    run.Frames(1);
    EXPECT_EQ(run.CountNamed("Cube"), 1);
    EXPECT_EQ(run.controller().qualitySet, 1);
}

}  // namespace
