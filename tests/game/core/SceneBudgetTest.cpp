// The scene's budget in the real game scene: placements that would pass the body budget or the cap on
// live explosives place nothing, and the "OB:" read-out turns red with a note while they are refused.

#include <gtest/gtest.h>

#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"
#include "game/core/SceneBudget.h"
#include "support/GameRunSupport.h"

namespace {

using Mode = game::createCube::ModeName;

struct ReadOut {
    std::string text, note;
    bool red = false, noteShown = false;
};

ReadOut Read(gametest::GameRun& run) {
    ReadOut r;
    auto label = run.engine->Find("ObjectCount").GetComponent<eng::Text>();
    r.text = label->text;
    r.red = label->color.g < 0.5f;
    eng::SceneObject note = run.AnyNamed("ObjectCountNote");
    r.noteShown = note.activeInHierarchy();
    if (auto t = note.GetComponentInChildren<eng::Text>(true)) r.note = t->text;
    return r;
}

TEST(SceneBudget, BodyBudgetStopsPlacementAndTheReadOutSaysWhy) {
    gametest::GameRun run;
    run.Frames(5);
    auto budget = game::SceneBudget::Of(*run.engine);
    ASSERT_TRUE(budget);
    EXPECT_GT(budget->BodyLimit(), 0) << "the shipped content sets a budget for the level";
    EXPECT_FALSE(Read(run).red);
    EXPECT_FALSE(Read(run).noteShown);

    // Room for two 5x5 blocks and a bit: the third press places nothing.
    const int perBlock = game::SceneBudget::BodiesIn(run.controller().cube5Pref);
    ASSERT_GT(perBlock, 1);
    const int limit = run.engine->physics().bodyCount() + 2 * perBlock + perBlock / 2;
    budget->bodyBudget.fill(limit);
    run.controller().ModeSelect(Mode::Cube5_5);
    const eng::Vector2 floor = run.ScreenOf({0, 0, 4});
    for (int i = 0; i < 4; ++i) {
        run.Tap(floor);
        EXPECT_LE(run.engine->physics().bodyCount(), limit);
    }
    EXPECT_EQ(run.engine->physics().bodyCount(), limit - perBlock / 2);
    ReadOut refused = Read(run);
    EXPECT_TRUE(refused.red);
    EXPECT_TRUE(refused.noteShown);
    EXPECT_EQ(refused.note, "Too many objects");

    // Single cubes are held back the same way; the note goes once nothing has been refused for a while.
    run.controller().ModeSelect(Mode::Cube);
    run.Hold(floor, 60);
    EXPECT_LE(run.engine->physics().bodyCount(), limit);
    run.Frames(static_cast<int>(budget->noteSeconds * 60) + 5);
    EXPECT_FALSE(Read(run).red);
    EXPECT_FALSE(Read(run).noteShown);
}

TEST(SceneBudget, ExplosiveCapStopsMissilesUntilTheyAreGone) {
    gametest::GameRun run;
    run.Frames(5);
    auto budget = game::SceneBudget::Of(*run.engine);
    ASSERT_TRUE(budget);
    budget->explosiveCap = 3;
    run.controller().ModeSelect(Mode::Missile);
    const eng::Vector2 floor = run.ScreenOf({0, 0, 4});
    for (int i = 0; i < 12; ++i) {
        run.Tap(floor);
        EXPECT_LE(budget->liveExplosives(), 3);
    }
    EXPECT_EQ(budget->liveExplosives(), 3);
    EXPECT_EQ(Read(run).note, "Too many blasts");
    EXPECT_TRUE(Read(run).red);
    // Missiles strike and their blasts fade: the count falls back to zero and presses work again.
    run.Frames(60 * 12);
    EXPECT_EQ(budget->liveExplosives(), 0);
    run.Tap(floor);
    EXPECT_EQ(budget->liveExplosives(), 1);
}

}  // namespace
