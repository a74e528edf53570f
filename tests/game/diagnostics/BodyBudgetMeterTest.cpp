// The body-budget read-out: awake bodies counted from the physics world, the budget read from the
// settings of the running step, never measured or written by a scripted run, and the probe itself.

#include <gtest/gtest.h>

#include "engine/physics/InstallPhysics.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/Settings.h"
#include "engine_api/Time.h"
#include "engine_api/Widgets.h"
#include "game/diagnostics/BodyBudgetMeter.h"
#include "support/Fixture.h"

namespace {

using game::BodyBudgetMeter;

// Builds a scene with a known awake count: twelve cubes with rigid bodies on a floor that has a
// collider but no body, plus a label whose Text the meter writes. Each test gets a fresh engine,
// so a budget stored by one is not seen by the other.
class BodyBudgetMeterTest : public ::testing::Test {
  protected:
    eng::Engine e{testsupport::EngineOptionsFor()};
    void SetUp() override {
        eng::InstallPhysics(e);
        // The step and the iteration count form the settings key, so they must match the 0.03f and
        // 30 passed to BudgetKey below, or the stored budget would not be found.
        e.time().SetFixedDeltaTime(0.03f);
        e.physics().SetSolverIterations(30);
        e.physics().SetGravity({0, -100, 0});
        eng::SceneObject floor = e.CreateObject("Floor");
        floor.AddComponent<eng::BoxCollider>()->SetSize({40, 1, 40});
        // One unit high and centred at -0.5, the floor has its top at y 0, under the cubes centred
        // at 0.5.
        floor.SetPosition({0, -0.5f, 0});
        for (int i = 0; i < 12; ++i) {
            eng::SceneObject cube = e.CreateObject("Cube");
            // Four columns by three rows, 1.5 apart: cube 7 lands at x 4.5, z 1.5.
            cube.SetPosition(
                {static_cast<float>(i % 4) * 1.5f, 0.5f, static_cast<float>(i / 4) * 1.5f});
            cube.AddComponent<eng::BoxCollider>();
            cube.AddComponent<eng::Rigidbody>();
        }
        eng::SceneObject label = e.CreateObject("BodyBudget");
        text = label.AddComponent<eng::Text>();
        label.AddComponent<BodyBudgetMeter>();
    }
    eng::Ref<eng::Text> text;
};

TEST_F(BodyBudgetMeterTest, CountsAwakeBodiesAgainstTheStoredBudgetAndNeverMeasuresInAScriptedRun) {
    e.RunFrame();
    EXPECT_EQ(text->text, "Bodies: 12");  // no measurement stored, no scene budget
    const std::string key = BodyBudgetMeter::BudgetKey(0.03f, 30);
    EXPECT_EQ(key, "BODYBUDGET_30_30");
    EXPECT_FALSE(e.settings().HasKey(key)) << "a scripted run must not calibrate";

    // Twelve bodies against 14 leave little room, hence yellow; the same budget with none awake
    // gives green.
    e.settings().SetInt(key, 14);
    for (int i = 0; i < 31; ++i) e.RunFrame();
    EXPECT_EQ(text->text, "Bodies: 12/14");
    EXPECT_EQ(text->color, eng::Color::Yellow());

    // Resting cubes fall asleep and stop counting.
    for (int i = 0; i < 60 * 4; ++i) e.RunFrame();
    EXPECT_EQ(e.physics().awakeBodyCount(), 0);
    EXPECT_EQ(text->text, "Bodies: 0/14");
    EXPECT_EQ(text->color, eng::Color::Green());
}

TEST_F(BodyBudgetMeterTest, ProbeMeasuresAPositiveBudgetWithoutTouchingTheScene) {
    const int bodies = e.physics().bodyCount();
    const int budget = e.physics().MeasureBodyBudget(0.03f, 30, 1.0f / 60.0f);
    EXPECT_GT(budget, 50);
    EXPECT_EQ(e.physics().bodyCount(), bodies);
    // A zero in the first or last argument yields a budget of 0.
    EXPECT_EQ(e.physics().MeasureBodyBudget(0, 30, 1.0f / 60.0f), 0);
    EXPECT_EQ(e.physics().MeasureBodyBudget(0.03f, 30, 0), 0);
}

}  // namespace
