// The per-frame pointer step against bad input and changed time: no hit, a hit on an object being
// destroyed this frame, a paused or slowed game, short block drags.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine_api/Physics.h"
#include "support/GameRunSupport.h"

namespace {

using game::createCube;

constexpr eng::Vector2 kCentre{640, 360};
// Well above the horizon: the ray meets nothing at all.
constexpr eng::Vector2 kSky{640, 20};

TEST(PointerStep, NoHitPlacesNothingInAnyMode) {
    gametest::GameRun run;
    run.Frames(1);
    for (int mode = 0; mode <= 17; ++mode) {
        run.controller().ChangeMode(mode);
        run.Down(kSky);
        run.Frames(10);
        run.Move({660, 30});
        run.Frames(1);
        run.Up();
        run.Frames(1);
    }
    EXPECT_EQ(createCube::materialCounter, 0);
    EXPECT_EQ(run.controller().time, 0);
}

TEST(PointerStep, AHitOnAnObjectDestroyedThisFrameIsSeenThrough) {
    gametest::GameRun run;
    run.Frames(1);
    run.Hold(kCentre, 4);
    run.Frames(30);
    ASSERT_EQ(run.CountNamed("CubeNormal(Clone)"), 1);
    eng::SceneObject first = run.Named("CubeNormal(Clone)")[0];

    // Cube mode: the cube under the pointer goes this frame, so the new one lands on the floor.
    run.engine->Destroy(first);
    run.Hold(kCentre, 4);
    auto cubes = run.Named("CubeNormal(Clone)");
    ASSERT_EQ(cubes.size(), 1u);
    EXPECT_NEAR(cubes[0].position().y, 0.55f, 0.05f);
    run.Frames(30);

    // Delete mode: the press reaches the floor behind the vanishing cube and removes nothing else.
    run.controller().ChangeMode(11);
    run.engine->Destroy(cubes[0]);
    run.Tap(kCentre);
    EXPECT_EQ(run.CountNamed("Floor"), 1);
    EXPECT_EQ(createCube::materialCounter, 2);
}

TEST(PointerStep, APausedGameStillLaysCubesAtTheRealTimeRate) {
    gametest::GameRun run;
    run.Frames(1);
    run.SetSetting("TimeSlider", "0");
    ASSERT_EQ(run.engine->time().timeScale(), 0);
    run.Hold(kCentre, 60);
    EXPECT_EQ(createCube::materialCounter, 15);
    EXPECT_TRUE(std::isfinite(run.controller().time));
    // Balls and wedges wait for game time, which stands still.
    run.controller().ChangeMode(4);
    run.Hold(kCentre, 30);
    run.controller().ChangeMode(7);
    run.Hold(kCentre, 30);
    EXPECT_EQ(createCube::materialCounter, 15);
}

/// Objects laid by holding the pointer for one second in `mode` at game speed `speed`.
int LaidInOneSecond(int mode, const char* speed) {
    gametest::GameRun run;
    run.Frames(1);
    run.SetSetting("TimeSlider", speed);
    run.controller().ChangeMode(mode);
    run.Hold(kCentre, 60);
    return createCube::materialCounter;
}

TEST(PointerStep, HalfGameSpeedKeepsTheCubeRateAndHalvesTheBallRate) {
    EXPECT_EQ(LaidInOneSecond(2, "0.5"), 15);
    int fullBalls = LaidInOneSecond(4, "1");
    int halfBalls = LaidInOneSecond(4, "0.5");
    EXPECT_GE(fullBalls, 9);
    EXPECT_NEAR(halfBalls * 2, fullBalls, 1);
}

TEST(PointerStep, ABlockFromAShortDragHasLengthOneAndLiesTwoAboveTheMiddle) {
    gametest::GameRun run;
    run.Frames(1);
    run.controller().ChangeMode(14);
    run.Tap(kCentre);
    auto blocks = run.Named("CubeNormal(Clone)");
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_FLOAT_EQ(blocks[0].localScale().z, 1);
    EXPECT_NEAR(blocks[0].position().y, 2, 0.02f);
    EXPECT_FALSE(run.controller().isDragging);
    EXPECT_FALSE(run.controller().lineOb.activeSelf());

    // A long drag stretches the block to the distance between the ends.
    run.Down({400, 420});
    run.Frames(1);
    run.Move({880, 420});
    run.Frames(1);
    eng::Vector3 a = run.controller().startPos;
    EXPECT_TRUE(run.controller().lineOb.activeSelf());
    run.Up();
    run.Frames(1);
    eng::Vector3 b = run.controller().endPos;
    blocks = run.Named("CubeNormal(Clone)");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NEAR(blocks[1].localScale().z, eng::Vector3::Distance(a, b), 1e-3f);
    EXPECT_EQ(createCube::materialCounter, 2);
}

TEST(PointerStep, BallsAreThrownEvenWhereTheRayEndsOnTheCleanUpVolume) {
    gametest::GameRun run;
    run.Frames(1);
    // Turn the rig round so that the view ends beyond the floor's edge, on the clean-up volume.
    eng::SceneObject rig = run.engine->FindWithTag("Camera");
    rig.SetPosition({0, 9, 96});
    run.controller().ChangeMode(4);
    eng::RaycastHit hit;
    eng::Ray ray = run.engine->graphics().mainCamera()->ScreenPointToRay({640, 300});
    ASSERT_TRUE(run.engine->physics().Raycast(ray, hit));
    ASSERT_TRUE(hit.gameObject().CompareTag("DeletePlane"));
    run.Hold({640, 300}, 20);
    EXPECT_GE(createCube::materialCounter, 2);
    // Cubes are not laid there.
    run.controller().ChangeMode(2);
    int balls = createCube::materialCounter;
    run.Hold({640, 300}, 20);
    EXPECT_EQ(createCube::materialCounter, balls);
}

}  // namespace
