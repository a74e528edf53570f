// Spline paths and the path follower on real engine frames: the curve through its waypoints, the three
// position units, moved and looped paths, degenerate paths, and following at a speed.

#include <gtest/gtest.h>

#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/SplinePath.h"

namespace {

using eng::PathUnits;
using eng::Vector3;

void ExpectPathNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Members are initialised in the order they are declared, so the engine must come before the
// object, and the object before its path.
class SplinePathTest : public ::testing::Test {
  protected:
    eng::Engine e{eng::EngineOptions{}};
    eng::SceneObject pathObj = e.CreateObject("Path");
    eng::Ref<eng::SplinePath> path = pathObj.AddComponent<eng::SplinePath>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.RunFrame();
    }
};

TEST_F(SplinePathTest, StraightPathMeasuresInAllThreeUnits) {
    path->waypoints = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    // Path units count segments, with whole numbers at the waypoints, so four points give a range
    // of 0 to 3.
    EXPECT_FLOAT_EQ(path->MaxPosition(), 3);
    EXPECT_NEAR(path->PathLength(), 30, 1e-3f);
    EXPECT_NEAR(path->MaxPosition(PathUnits::Distance), 30, 1e-3f);
    EXPECT_FLOAT_EQ(path->MaxPosition(PathUnits::Normalized), 1);
    ExpectPathNear(path->EvaluatePosition(1.5f), {15, 0, 0});
    ExpectPathNear(path->EvaluatePosition(12, PathUnits::Distance), {12, 0, 0});
    ExpectPathNear(path->EvaluatePosition(0.5f, PathUnits::Normalized), {15, 0, 0});
    ExpectPathNear(path->EvaluateTangent(2.2f), {1, 0, 0});
    // Each segment is 10 long, so position 2 lies 20 along the path, and a distance of 25 is
    // halfway through the third segment, at 2.5.
    EXPECT_NEAR(path->ConvertUnits(2, PathUnits::PathUnits, PathUnits::Distance), 20, 1e-2f);
    EXPECT_NEAR(path->ConvertUnits(25, PathUnits::Distance, PathUnits::PathUnits), 2.5f, 1e-2f);
    // Outside the path: clamped to its ends.
    ExpectPathNear(path->EvaluatePosition(-4), {0, 0, 0});
    ExpectPathNear(path->EvaluatePosition(99), {30, 0, 0});
    // The nearest point on the path is (17, 0, 0), which is 1.7 in path units; the 5 units of
    // height do not shift it.
    EXPECT_NEAR(path->FindClosestPosition({17, 5, 0}), 1.7f, 0.02f);
}

TEST_F(SplinePathTest, CurvePassesThroughEveryWaypointAndFollowsTheObjectPose) {
    path->waypoints = {{0, 0, 0}, {10, 0, 5}, {10, 4, 20}, {-5, 0, 25}, {-5, 0, 40}};
    for (int i = 0; i < 5; ++i)
        ExpectPathNear(path->EvaluatePosition(static_cast<float>(i)), path->waypoints[i]);
    float length = path->PathLength();
    // The chords measure about 11.18 + 15.52 + 16.31 + 15 = 58.01.
    EXPECT_GE(length, 58);  // a curve through the points is at least as long as their chords
    pathObj.SetPosition({100, 0, 0});
    pathObj.SetRotation(eng::Quaternion::Euler(0, 90, 0));
    // Waypoints are local to the path's object, so moving or turning it carries the whole curve
    // along and leaves its length unchanged.
    ExpectPathNear(path->EvaluatePosition(0), {100, 0, 0});
    ExpectPathNear(path->EvaluatePosition(1), pathObj.TransformPoint({10, 0, 5}));
    EXPECT_NEAR(path->PathLength(), length, 1e-2f);
    // Distance positions are uniform along the curve whatever the waypoint spacing.
    Vector3 a = path->EvaluatePosition(10, PathUnits::Distance),
            b = path->EvaluatePosition(11, PathUnits::Distance);
    EXPECT_NEAR(Vector3::Distance(a, b), 1, 0.05f);
}

TEST_F(SplinePathTest, LoopedPathWrapsAndClosesOnItself) {
    path->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    path->looped = true;
    // Looping adds a segment from the last point back to the first, so four points give 4 instead
    // of 3.
    EXPECT_FLOAT_EQ(path->MaxPosition(), 4);
    ExpectPathNear(path->EvaluatePosition(4), {0, 0, 0});
    // Positions wrap by the length of 4 instead of clamping: 5 becomes 1, -1 becomes 3, and -0.5
    // becomes 3.5.
    ExpectPathNear(path->EvaluatePosition(5), {10, 0, 0});
    ExpectPathNear(path->EvaluatePosition(-1), {0, 0, 10});
    ExpectPathNear(path->EvaluatePosition(3.5f), path->EvaluatePosition(-0.5f));
}

TEST_F(SplinePathTest, DegeneratePathsAreSafe) {
    pathObj.SetPosition({1, 2, 3});
    EXPECT_EQ(path->MaxPosition(), 0);
    EXPECT_EQ(path->PathLength(), 0);
    // With no waypoints, every position is that of the path's own object.
    ExpectPathNear(path->EvaluatePosition(5), {1, 2, 3});
    path->waypoints = {{1, 0, 0}};
    // A single waypoint is the whole path, whatever the position: (1, 2, 3) + (1, 0, 0) = (2, 2,
    // 3).
    ExpectPathNear(path->EvaluatePosition(0.5f, PathUnits::Normalized), {2, 2, 3});
    path->waypoints = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};  // coincident points: no NaN
    Vector3 p = path->EvaluatePosition(1.3f);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // Coincident points give no direction, so the tangent falls back to the object's forward axis.
    ExpectPathNear(path->EvaluateTangent(1), pathObj.forward());
    ExpectPathNear(path->EvaluatePosition(NAN), {1, 2, 3});
}

TEST_F(SplinePathTest, FollowerPlacesTurnsAndMovesAtItsSpeed) {
    path->waypoints = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    eng::SceneObject plane = e.CreateObject("Plane");
    auto f = plane.AddComponent<eng::PathFollower>();
    // SetPath and SetFraction place the follower at once, before any frame runs: 0.25 of a length
    // of 20 is z = 5.
    f->SetPath(path, 0.25f, PathUnits::Normalized);
    ExpectPathNear(plane.position(), {0, 0, 5});
    ExpectPathNear(plane.forward(), {0, 0, 1});
    f->SetFraction(0.75f);
    ExpectPathNear(plane.position(), {0, 0, 15});

    f->SetPath(path, 0, PathUnits::Distance);
    f->speed = 6;  // world units per second
    Frames(60);    // one second at the default 1/60 step
    EXPECT_NEAR(plane.position().z, 6, 0.15f);
    Frames(180);
    // Three more seconds at 6 would carry it to 24, but with the default end mode it stops at 20.
    EXPECT_TRUE(f->atEnd());
    ExpectPathNear(plane.position(), {0, 0, 20});

    f->endMode = eng::PathEndMode::Loop;
    f->SetPosition(19);
    Frames(30);
    // Half a second at speed 6 takes 19 to 22, which is 2 beyond the end at 20, so looping carries
    // on from 2.
    EXPECT_NEAR(plane.position().z, 2, 0.2f);
    f->endMode = eng::PathEndMode::PingPong;
    f->SetPosition(19);
    Frames(30);
    // The same 2 units of excess are now turned back from the end, giving 18. The direction is
    // kept in the sign of the speed, which is why it is negative afterwards.
    EXPECT_NEAR(plane.position().z, 18, 0.2f);
    EXPECT_LT(f->speed, 0);

    pathObj.SetPosition({50, 0, 0});  // moving the path carries its follower
    Frames(1);
    // Only x is compared, because the follower is still travelling along z.
    EXPECT_NEAR(plane.position().x, 50, 1e-3f);
    e.Destroy(pathObj);
    Frames(1);
    // The position is read after a frame has run without the path, and later frames must not
    // change it.
    Vector3 left = plane.position();
    Frames(5);
    ExpectPathNear(plane.position(), left);  // a follower whose path is gone holds still
}

TEST_F(SplinePathTest, FollowerInsideATemplateFollowsItsOwnCopyOfThePath) {
    eng::SceneObject root = e.CreateObject("Flight");
    pathObj.SetParent(root);
    path->waypoints = {{0, 0, 0}, {10, 0, 0}};
    eng::SceneObject plane = e.CreateObject("Plane");
    plane.SetParent(root);
    // The follower refers to the path by a direct reference. Since both lie under the same root,
    // the copy's reference must be redirected to the copied path, or it would follow the original.
    plane.AddComponent<eng::PathFollower>()->path = path;
    eng::SceneObject copy = e.Instantiate(root, {0, 0, 30}, eng::Quaternion::Identity());
    auto cf = copy.GetComponentInChildren<eng::PathFollower>();
    ASSERT_TRUE(cf);
    EXPECT_TRUE(cf->path.gameObject().IsChildOf(copy));
    cf->SetFraction(1);
    // The end of the copied path is (10, 0, 0) moved by the copy's own position of (0, 0, 30).
    ExpectPathNear(cf->gameObject().position(), {10, 0, 30});
}

}  // namespace
