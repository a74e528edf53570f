// The grabbing hand in the real game scene: the "ModeTouch" button switches it on, a mouse drag lifts a
// cube on its spring (waking it from sleep, keeping it awake while held, drawing the line) and a
// release lets it fall; two fingers hold two cubes apart and a reused finger id grabs anew; a cube
// destroyed mid-drag is let go; what cannot be grabbed is left alone; leaving the mode lets go.

#include <gtest/gtest.h>

#include <string>

#include "content/core/CoreTemplates.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "game/destruction/TouchPhysics.h"
#include "support/GameRunSupport.h"

namespace {

using eng::TouchPhase;
using eng::Vector2;
using eng::Vector3;

class TouchGrab : public ::testing::Test {
  protected:
    TouchGrab() {
        a = Cube({0, 0.5f, 4});
        b = Cube({3, 0.5f, 4});
        run.Click("ModeTouch");
    }
    eng::SceneObject Cube(Vector3 at) {
        return run.engine->Instantiate(run.engine->FindTemplate(content::templates::kCubeNormal), at,
                                       eng::Quaternion::Identity());
    }
    game::TouchPhysics& touch() {
        return *run.engine->Find("TouchPhysics").GetComponent<game::TouchPhysics>();
    }
    /// Where the cube's top face shows on screen.
    Vector2 OnScreen(eng::SceneObject cube) { return run.ScreenOf(cube.position() + Vector3{0, 0.4f, 0}); }
    eng::Ref<eng::Rigidbody> Body(eng::SceneObject cube) { return cube.GetComponent<eng::Rigidbody>(); }

    gametest::GameRun run;
    eng::SceneObject a, b;
};

TEST_F(TouchGrab, MouseDragLiftsASleepingCubeOnALineAndReleaseLetsItFall) {
    ASSERT_EQ(run.engine->Find("CreateCube").GetComponent<game::createCube>()->modeName,
              game::createCube::ModeName::Touch);
    testsupport::Seconds(*run.engine, 4);
    ASSERT_TRUE(Body(a)->IsSleeping()) << "a resting cube falls asleep";
    Vector2 p = OnScreen(a);
    run.Down(p);
    run.Frames(1);
    ASSERT_EQ(touch().count(), 1);
    for (int i = 1; i <= 30; ++i) {
        run.Move({p.x, p.y - 6.0f * static_cast<float>(i)});
        run.Frames(1);
    }
    testsupport::Seconds(*run.engine, 3);  // held still longer than a body takes to fall asleep
    EXPECT_GT(a.position().y, 3) << "the spring lifted the cube after the pointer";
    EXPECT_FALSE(Body(a)->IsSleeping()) << "a held body stays awake";
    EXPECT_NEAR(b.position().y, 0.5f, 0.01f) << "the other cube stays where it was";
    eng::SceneObject anchor = touch().anchor(0);
    auto line = anchor.GetComponent<eng::LineRenderer>();
    ASSERT_TRUE(line);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_LT((line->positions[0] - anchor.position()).Magnitude(), 1e-3f) << "the line starts at the anchor";
    EXPECT_LT((line->positions[1] - a.position()).Magnitude(), 0.9f) << "and ends on the cube";

    run.Up();
    run.Frames(1);
    EXPECT_EQ(touch().count(), 0);
    EXPECT_FALSE(anchor) << "the anchor goes with the grab";
    testsupport::Seconds(*run.engine, 2);
    EXPECT_NEAR(a.position().y, 0.5f, 0.05f) << "let go, the cube fell back to the floor";
}

TEST_F(TouchGrab, TwoFingersHoldTwoCubesAndAReusedFingerGrabsAnew) {
    Vector2 pa = OnScreen(a), pb = OnScreen(b);
    run.Finger(3, TouchPhase::Began, pa);
    run.Finger(7, TouchPhase::Began, pb);
    run.Frames(1);
    ASSERT_EQ(touch().count(), 2);
    for (int i = 1; i <= 20; ++i) {
        run.Finger(3, TouchPhase::Moved, {pa.x, pa.y - 8.0f * static_cast<float>(i)});
        run.Finger(7, TouchPhase::Moved, {pb.x, pb.y - 4.0f * static_cast<float>(i)});
        run.Frames(1);
    }
    testsupport::Seconds(*run.engine, 1.5);
    EXPECT_GT(a.position().y, b.position().y + 0.5f) << "each finger drags its own cube";
    EXPECT_GT(b.position().y, 1.5f);

    // Finger 3 lifts: only its cube is let go; the same id coming down on the other cube is a new
    // grab, but that cube is already held by finger 7, so nothing is grabbed twice.
    run.Finger(3, TouchPhase::Ended, pa);
    run.Frames(1);
    ASSERT_EQ(touch().count(), 1);
    EXPECT_EQ(touch().object(0), b);
    testsupport::Seconds(*run.engine, 2);
    run.Finger(3, TouchPhase::Began, OnScreen(b));
    run.Frames(1);
    EXPECT_EQ(touch().count(), 1) << "a body already held is not grabbed again";
    run.Finger(3, TouchPhase::Ended, OnScreen(b));
    run.Frames(1);
    run.Finger(3, TouchPhase::Began, OnScreen(a));
    run.Frames(1);
    ASSERT_EQ(touch().count(), 2) << "the lifted finger's id grabs anew";
    EXPECT_EQ(touch().object(touch().ItemOf(3)), a);
}

TEST_F(TouchGrab, ACubeDestroyedMidDragIsLetGoAndTheFingerCarriesOn) {
    Vector2 p = OnScreen(a);
    run.Down(p);
    run.Frames(10);
    eng::SceneObject anchor = touch().anchor(0);
    ASSERT_TRUE(anchor);
    run.engine->Destroy(a);
    for (int i = 1; i <= 10; ++i) {
        run.Move({p.x + 5.0f * static_cast<float>(i), p.y});
        run.Frames(1);
    }
    EXPECT_EQ(touch().count(), 0);
    EXPECT_FALSE(anchor);
    run.Up();
    run.Frames(2);
    // The pointer is free for the next grab.
    run.Down(OnScreen(b));
    run.Frames(2);
    EXPECT_EQ(touch().count(), 1);
}

TEST_F(TouchGrab, FloorsKinematicAndExcludedBodiesAreLeftAloneAndLeavingTheModeLetsGo) {
    run.Down(run.ScreenOf({-4, 0, 8}));  // the floor has no body
    run.Frames(1);
    EXPECT_EQ(touch().count(), 0);
    run.Up();
    run.Frames(1);
    Body(a)->SetIsKinematic(true);
    b.SetTag("NoGrab");
    touch().ExclusionTags = {"NoGrab"};
    for (eng::SceneObject cube : {a, b}) {
        run.Down(OnScreen(cube));
        run.Frames(1);
        EXPECT_EQ(touch().count(), 0) << cube.name();
        run.Up();
        run.Frames(1);
    }
    touch().ExclusionTags.clear();
    run.Down(OnScreen(b));
    run.Frames(2);
    ASSERT_EQ(touch().count(), 1);
    eng::SceneObject anchor = touch().anchor(0);
    run.Up();
    run.Frames(1);
    run.Click("ModeCube");
    run.Frames(1);
    EXPECT_FALSE(anchor);
    EXPECT_FALSE(run.engine->Find("TouchPhysics")) << "the tool is off outside the touch mode";
}

TEST_F(TouchGrab, ADraggedBodyKeepsItsGrabDistanceOrTheSetOne) {
    eng::Ref<eng::Camera> cam = run.engine->graphics().mainCamera();
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        touch().AutoTouchDistance = automatic;
        Vector2 p = OnScreen(a), moved{p.x - 100, p.y - 60};
        run.Down(p);
        run.Frames(1);
        ASSERT_EQ(touch().count(), 1);
        // The anchor starts where the ray met the cube, at the grab distance along the ray.
        const float grabbed = (touch().anchor(0).position() - cam->ScreenPointToRay(p).origin).Magnitude();
        run.Move(moved);
        run.Frames(1);
        eng::Ray ray = cam->ScreenPointToRay(moved);
        Vector3 expected = ray.GetPoint(automatic ? grabbed : 10.0f);
        EXPECT_LT((touch().anchor(0).position() - expected).Magnitude(), 1e-3f);
        run.Up();
        run.Frames(1);
    }
}

// Through the binary: two cubes laid in the cube mode, the grab mode chosen by its button, two
// fingers lifting both at once, and both falling back once the fingers lift.
TEST(TouchGrabScript, TwoFingersDragTwoCubesAtOnce) {
    std::string s = "10 down 640 360\n14 up\n20 down 760 380\n24 up\n60 click ModeTouch\n";
    s += "70 touch 1 down 640 350\n70 touch 2 down 760 372\n";
    for (int i = 1; i <= 40; ++i) {
        s += std::to_string(70 + i) + " touch 1 move " + std::to_string(640 - 2 * i) + " " +
             std::to_string(350 - 4 * i) + "\n";
        s += std::to_string(70 + i) + " touch 2 move " + std::to_string(760 + 2 * i) + " " +
             std::to_string(372 - 3 * i) + "\n";
    }
    auto held = gametest::RunGame(s, 150, "--report-objects");
    auto dropped =
        gametest::RunGame(s + "150 touch 1 up 560 190\n150 touch 2 up 840 252\n", 260, "--report-objects");
    ASSERT_EQ(held.status, 0) << held.err;
    auto cubes = held.ObjectsNamed("CubeNormal(Clone)");
    ASSERT_EQ(cubes.size(), 2u);
    for (const auto& c : cubes) EXPECT_GT(c.position[1], 3) << "both cubes are lifted";
    EXPECT_EQ(held.CountByName("TouchAnchor(Clone)"), 2);
    EXPECT_EQ(dropped.CountByName("TouchAnchor(Clone)"), 0);
    for (const auto& c : dropped.ObjectsNamed("CubeNormal(Clone)"))
        EXPECT_LT(c.position[1], 0.6) << "fell back";
}

}  // namespace
