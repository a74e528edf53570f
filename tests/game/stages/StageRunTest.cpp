// Stage selection through the real binary and in process: the first start, a stage button, a return
// to the title, and a stage number that names no stage.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine_api/Widgets.h"
#include "game/stages/LooseScenery.h"
#include "game/stages/StageManager.h"
#include "support/GameRunSupport.h"

namespace {

using gametest::GameReport;
using gametest::RunGame;

/// The text the interface element `name` shows in the report's "ui" list; "?" when it is not there.
std::string UiText(const GameReport& r, const std::string& name) {
    size_t at = r.text.find("\"name\": \"" + name + "\"");
    if (at == std::string::npos) return "?";
    size_t t = r.text.find("\"text\": \"", at);
    if (t == std::string::npos) return "?";
    t += 9;
    return r.text.substr(t, r.text.find('"', t) - t);
}

TEST(StageRun, FirstStartBuildsTheFirstStageAndAStageButtonReloadsIntoItsStage) {
    GameReport first = RunGame("", 5);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.Static("currentStageNo"), 0);
    EXPECT_EQ(UiText(first, "NowStageText"), "1");
    EXPECT_EQ(first.CountByName("StageToyPlain(Clone)"), 1);
    EXPECT_EQ(first.CountByName("Floor"), 1);

    GameReport sixth = RunGame("3 click OpenStagePanel\n6 click Stage6\n", 20);
    ASSERT_EQ(sixth.status, 0) << sixth.err;
    EXPECT_EQ(sixth.Static("currentStageNo"), 5);
    EXPECT_EQ(UiText(sixth, "NowStageText"), "6");
    EXPECT_EQ(sixth.CountByName("StageSpacePlatform(Clone)"), 1);
    EXPECT_EQ(sixth.CountByName("StageToyPlain(Clone)"), 0);
    EXPECT_NE(sixth.text.find("\"sky\": \"Night\""), std::string::npos)
        << "the platform hangs in the night sky";
}

TEST(StageRun, TheTitleAndBackKeepsTheStage) {
    GameReport r =
        RunGame("3 click OpenStagePanel\n6 click Stage3\n20 click Home\n30 click StartButton\n", 200);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Static("currentStageNo"), 2);
    EXPECT_EQ(r.CountByName("StageDesert(Clone)"), 1);
    EXPECT_EQ(UiText(r, "NowStageText"), "3");
}

TEST(StageRun, TheTitleAndBackKeepsCinemaMode) {
    GameReport r =
        RunGame("3 click OpenStagePanel\n6 click StartBreakGame\n20 click Home\n30 click StartButton\n", 200);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Static("currentStageNo"), 99);
    EXPECT_NE(r.text.find("\"isCinemaMode\": true"), std::string::npos);
    EXPECT_EQ(UiText(r, "NowStageText"), "SP");
    EXPECT_EQ(r.CountByName("CameraRig"), 0);
}

TEST(StageManagerUnit, EveryStageBuildsWithAFloorAndAStageNumberPastTheListBuildsTheFirst) {
    gametest::GameRun run;
    int warnings = 0;
    run.engine->log().AddListener([&](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Warning && line.find("StageManager") != std::string::npos) ++warnings;
    });
    run.Frames(2);
    for (int stage : {0, 1, 2, 3, 4, 5, 6, 7, 99, -3}) {
        warnings = 0;
        run.engine->FindObjectOfType<game::StageManager>()->LoadStage(stage);
        run.Frames(3);
        auto mgr = run.engine->FindObjectOfType<game::StageManager>();
        ASSERT_TRUE(mgr);
        bool known = stage >= 0 && stage < 7;
        EXPECT_EQ(warnings, known ? 0 : 1) << stage;
        EXPECT_EQ(game::StageManager::currentStageNo, known ? stage : 0) << stage;
        EXPECT_FALSE(game::StageManager::isCinemaMode);
        eng::SceneObject built = mgr->builtStage();
        ASSERT_TRUE(built) << stage;
        EXPECT_EQ(built.name(), mgr->stages[known ? stage : 0].name() + "(Clone)");
        EXPECT_TRUE(built.FindChild("Floor").CompareTag("Floor")) << stage;
        EXPECT_TRUE(built.FindChild("DeletePlane")) << stage;
        EXPECT_EQ(mgr->nowStageText->text, std::to_string((known ? stage : 0) + 1));
    }
}

TEST(StageManagerUnit, EveryStagesGroundHoldsA5x5AtTheLongestStepUnderTheStartingGravity) {
    // The title starts the game with gravity -100; the lowest quality steps physics every 0.12 s, so a
    // falling cube moves more than a metre per step. No piece may end up through the ground.
    gametest::GameRun run;
    run.Frames(2);
    for (int stage = 0; stage < 7; ++stage) {
        run.engine->FindObjectOfType<game::StageManager>()->LoadStage(stage);
        run.Frames(2);
        run.controller().SetFuckinUltraLowQuality();
        run.engine->physics().SetGravity({0, -100, 0});
        // Well inside the ground, so that no piece rolls over an edge, and clear of the stage's props.
        eng::SceneObject floor =
            run.engine->FindObjectOfType<game::StageManager>()->builtStage().FindChild("Floor");
        ASSERT_TRUE(floor) << stage;
        eng::Vector3 top = floor.position() + eng::Vector3{0, floor.lossyScale().y / 2 + 0.51f, -15};
        run.engine->Instantiate(run.controller().cube5Pref, top, eng::Quaternion::Identity());
        game::createCube::materialCounter = 91;
        run.Frames(300);
        EXPECT_EQ(game::createCube::materialCounter, 91) << "stage " << stage << ": pieces fell through";
    }
}

TEST(StageManagerUnit, NoStagesLooseSceneryStartsSunkIntoTheGroundOrAnotherPiece) {
    // A piece built overlapping the floor or a kerb is pushed out upwards at the start: it seems to
    // jump out of the ground (the giant round toy blocks used to rise to twice their height).
    gametest::GameRun run;
    run.Frames(2);
    for (int stage = 0; stage < 7; ++stage) {
        run.engine->FindObjectOfType<game::StageManager>()->LoadStage(stage);
        run.Frames(2);
        std::vector<std::pair<eng::Ref<game::LooseScenery>, float>> start;
        for (auto& piece : run.engine->FindObjectsOfType<game::LooseScenery>())
            start.emplace_back(piece, piece->gameObject().position().y);
        run.Frames(60);
        for (auto& [piece, y] : start) {
            ASSERT_TRUE(piece) << stage;
            EXPECT_LT(piece->gameObject().position().y, y + 0.05f)
                << "stage " << stage << ": " << piece->gameObject().name() << " rose from " << y;
        }
    }
}

TEST(StageManagerUnit, LooseSceneryStandsAloneAndLeavesTheCountWhenItFallsAway) {
    game::StageManager::currentStageNo = 0;
    gametest::GameRun run;
    run.Frames(3);
    eng::SceneObject block = run.engine->Find("ToyBlock0");
    ASSERT_TRUE(block);
    EXPECT_FALSE(block.parent()) << "loose scenery leaves the stage";
    block.SetPosition({500, -55, 500});  // into the clean-up volume
    run.Frames(5);
    EXPECT_FALSE(run.engine->Find("ToyBlock0"));
    EXPECT_EQ(game::createCube::materialCounter, 0);
    EXPECT_TRUE(run.engine->Find("Floor")) << "the stage itself stays";
}

}  // namespace
