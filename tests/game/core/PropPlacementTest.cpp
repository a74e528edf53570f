// The first and second prop panels' placement: rows that face each other, loose-piece props and their
// counts, thrown bowling props, the gem cycle, limited props, the delete plane, ground-only props, the
// tank view, aircraft on flight paths, and prop numbers outside the panels.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/Time.h"
#include "game/core/GlobalVariables.h"
#include "support/GameRunSupport.h"

namespace {

using gametest::GameRun;

constexpr eng::Vector3 kFloorA{-3, 0, 6};
// B lies farther along z than A (8 against 6), which lets a test tell the two placed props apart
// by position.
constexpr eng::Vector3 kFloorB{3, 0, 8};

/// Roots of the scene whose name starts with `prefix`, live and active.
std::vector<eng::SceneObject> RootsStartingWith(GameRun& run, const std::string& prefix) {
    std::vector<eng::SceneObject> out;
    for (eng::SceneObject o : run.engine->AllObjects())
        if (!o.parent() && o.name().rfind(prefix, 0) == 0 && o.activeInHierarchy() && !o.isDestroying())
            out.push_back(o);
    return out;
}

// Panels are counted from zero: 0 is the first prop panel and 1 the second.
void Select(GameRun& run, int panel, int prop) {
    run.controller().PropsModeSelect(panel, prop);
}

TEST(PropPlacement, RowPropsStandUprightFacingTheirPredecessor) {
    GameRun run;
    run.Frames(2);
    Select(run, 0, 0);  // "Man"
    run.Tap(run.ScreenOf(kFloorA));
    run.Tap(run.ScreenOf(kFloorB));
    auto men = run.Named("Man(Clone)");
    ASSERT_EQ(men.size(), 2u);
    // The order in which Named returns the figures is not relied on: the one with the greater z
    // stands at kFloorB and was therefore placed second.
    eng::SceneObject second = men[1].position().z > men[0].position().z ? men[1] : men[0];
    eng::SceneObject first = second == men[1] ? men[0] : men[1];
    eng::Vector3 toFirst = first.position() - second.position();
    // Only the horizontal direction counts, so a small height difference between the two figures
    // cannot spoil the comparison.
    toFirst.y = 0;
    eng::Vector3 facing = second.forward();
    EXPECT_NEAR(facing.y, 0, 1e-3) << "upright";
    // A dot product above 0.999 allows an error of roughly two and a half degrees.
    EXPECT_GT(eng::Vector3::Dot(facing.Normalized(), toFirst.Normalized()), 0.999f);
    EXPECT_NEAR(second.localScale().y, 1, 1e-4) << "the turn keeps the size";
    const auto& c = run.controller();
    // The controller remembers where the last prop of the row went; this is the point the next one
    // would turn towards.
    EXPECT_NEAR(c.beforePosX, second.position().x, 1e-4);
    EXPECT_NEAR(c.beforePosZ, second.position().z, 1e-4);
    EXPECT_EQ(game::createCube::materialCounter, 2);
}

TEST(PropPlacement, MultiPiecePropsAreThatManyLooseBodiesAndCountThatMany) {
    // Every template matches the count table: loose pieces with a body each, or one body.
    GameRun run;
    for (const content::PropEntry& entry : content::FirstPanelProps()) {
        eng::SceneObject t = run.engine->FindTemplate(entry.templateName);
        ASSERT_TRUE(t) << entry.templateName;
        // The count table and the template have to agree, because the material counter grows by
        // the table's number while the scene gains the template's children.
        int pieces = game::createCube::FirstPanelCount(entry.number);
        if (pieces > 1) {
            EXPECT_EQ(t.childCount(), pieces) << entry.templateName;
            for (int i = 0; i < t.childCount(); ++i)
                EXPECT_TRUE(t.GetChild(i).GetComponent<eng::Rigidbody>()) << entry.templateName << " " << i;
        } else if (entry.number < 53) {  // 53 and above include templates of other parts
            // A single-piece prop may carry its body on the root or on a child, so either is
            // accepted.
            EXPECT_TRUE(t.GetComponent<eng::Rigidbody>() || t.GetComponentInChildren<eng::Rigidbody>())
                << entry.templateName;
        }
    }
    // Placing the house of 66 bricks adds 66 loose pieces and 66 to the count.
    run.Frames(2);
    Select(run, 0, 32);
    run.Tap(run.ScreenOf(kFloorA));
    EXPECT_EQ(game::createCube::materialCounter, 66);
    // Only objects without a parent are collected, so finding 66 here also proves that the bricks
    // were detached from their holder.
    EXPECT_EQ(static_cast<int>(RootsStartingWith(run, "Piece").size()), 66);
    EXPECT_TRUE(RootsStartingWith(run, "Brick House").empty()) << "no holder is left behind";
}

TEST(PropPlacement, BowlingPropsStartAtTheCameraLoweredButNotBelowOneAndAHalf) {
    struct Case {
        float cameraHeight, startHeight;
    };
    // The start height is the camera height less 2.5, with a floor of 1.5: from 3 that would be
    // 0.5, so it becomes 1.5, and from 10 it is 7.5.
    for (Case c : {Case{3, 1.5f}, Case{10, 7.5f}}) {
        // Each case has its own run, so one ball and a count of 1 are expected both times.
        GameRun run;
        run.Frames(2);
        run.engine->Find("CameraRig").SetPosition({0, c.cameraHeight, -18});
        // Frozen time: the ball is read where it was made, before physics moves it.
        run.engine->time().SetTimeScale(0);
        Select(run, 0, 48);
        run.Tap({640, 420});
        auto balls = run.Named("Bowling Ball(Clone)");
        ASSERT_EQ(balls.size(), 1u) << c.cameraHeight;
        EXPECT_NEAR(balls[0].position().y, c.startHeight, 1e-4) << c.cameraHeight;
        auto body = balls[0].GetComponent<eng::Rigidbody>();
        ASSERT_TRUE(body);
        // The throw speed is set when the ball is made, so it can be read even though time stands
        // still. Only its size is compared, not its direction.
        EXPECT_NEAR(body->velocity().Magnitude(), run.controller().bowlingPower, 1e-3);
        EXPECT_EQ(game::createCube::materialCounter, 1);
    }
}

TEST(PropPlacement, GemPressesCycleThroughTheVariantsStartingWithTheSecond) {
    GameRun run;
    run.Frames(2);
    Select(run, 0, 53);
    const std::vector<std::string> gems = content::GemTemplateNames();
    // One press more than there are variants brings the cycle back to the gem that came first.
    for (size_t i = 0; i < gems.size() + 1; ++i) {
        // Each press lands 2 units to the right of the last, at x = -6, -4, -2 and so on, so that
        // it meets the floor and not an earlier gem.
        run.Tap(run.ScreenOf({-6.0f + 2.0f * static_cast<float>(i), 0, 6}));
        const std::string& want = gems[(i + 1) % gems.size()];
        // With four gems the presses give indices 1, 2, 3, 0 and 1 again. Each name is then found
        // once, except at the last press, where gems[1] is there for the second time.
        EXPECT_EQ(run.CountNamed(want + "(Clone)"), want == gems[1] && i == gems.size() ? 2 : 1)
            << i << " " << want;
    }
}

TEST(PropPlacement, ALimitedPropStopsAtItsLimitUntilOneGoes) {
    GameRun run;
    run.Frames(2);
    auto& c = run.controller();
    const int n = 10;  // the delivery truck
    // The limit is set by the test itself, so the expected numbers do not depend on the configured
    // one.
    c.props2Limit[n] = 2;
    Select(run, 1, n);
    for (float x : {-6.0f, 0.0f, 6.0f}) run.Tap(run.ScreenOf({x, 0, 8}));
    auto trucks = run.Named("Delivery Truck(Clone)");
    EXPECT_EQ(trucks.size(), 2u) << "the third press places nothing";
    EXPECT_EQ(c.props2Count[n], 2);
    EXPECT_EQ(game::createCube::materialCounter, 0) << "limited props are not counted";
    // Placed turned by -90 about x; the model inside turns back, so the truck stands upright.
    EXPECT_NEAR(trucks[0].FindChild("Model").up().y, 1, 1e-4);
    // Destroying a truck has to give its slot back; the count is read after a frame so that the
    // removal has been carried out.
    run.engine->Destroy(trucks[0]);
    run.Frames(1);
    EXPECT_EQ(c.props2Count[n], 1);
    // This is the spot where the third press was refused, so its success now shows that only the
    // limit stood in the way.
    run.Tap(run.ScreenOf({6, 0, 8}));
    EXPECT_EQ(run.CountNamed("Delivery Truck(Clone)"), 2);
}

TEST(PropPlacement, OnlyLimitedPropsOfFourToThirtyNineGoOnTheDeletePlane) {
    struct Case {
        int prop;
        const char* name;
        bool placed;
    };
    // The truck is limited and within the range. The crane's number, 40, is just past the end of
    // it, and the bicycle is within the range but is a free prop, so both are refused.
    for (Case c : {Case{10, "Delivery Truck(Clone)", true}, Case{40, "Crane(Clone)", false},
                   Case{21, "Bicycle(Clone)", false}}) {
        GameRun run;
        run.Frames(2);
        // Without the floor the pointer ray ends on the clean-up volume below.
        run.engine->Destroy(run.engine->Find("Floor"));
        run.Frames(1);
        Select(run, 1, c.prop);
        // The pointer stays down while the result is read, so the check sees the scene one frame
        // after the press.
        run.Down({640, 500});
        run.Frames(1);
        EXPECT_EQ(run.CountNamed(c.name), c.placed ? 1 : 0) << c.prop;
        run.Up();
        run.Frames(1);
    }
}

TEST(PropPlacement, GroundOnlyPropsNeedTheGroundAndFreePropsFromFortyOneAreCounted) {
    GameRun run;
    run.Frames(2);
    Select(run, 1, 42);  // the tent
    run.Tap(run.ScreenOf(kFloorA));
    EXPECT_EQ(run.CountNamed("Tent(Clone)"), 1);
    EXPECT_EQ(game::createCube::materialCounter, 1);
    // On top of a bench (not the ground) it is refused.
    eng::SceneObject bench = run.engine->Instantiate(run.engine->FindTemplate("Park Bench"), {3, 0, 8}, {});
    // A kinematic body is not moved by forces, so the bench stays where the next press is aimed.
    bench.GetComponent<eng::Rigidbody>()->SetIsKinematic(true);
    run.Frames(1);
    // Aiming 0.6 above the floor makes the pointer ray meet the bench and not the ground under it.
    run.Tap(run.ScreenOf({3, 0.6f, 8}));
    EXPECT_EQ(run.CountNamed("Tent(Clone)"), 1);
    // A free prop numbered below 41 is placed upright but not counted.
    Select(run, 1, 21);
    // The point works out as (-5, 0, 8), clear of both the tent and the bench.
    run.Tap(run.ScreenOf(kFloorB + eng::Vector3{-8, 0, 0}));
    EXPECT_EQ(run.CountNamed("Bicycle(Clone)"), 1);
    EXPECT_EQ(game::createCube::materialCounter, 1);
}

TEST(PropPlacement, PlacingTheTankEntersTankViewAndLeavingFreesItsSlot) {
    GameRun run;
    run.Frames(2);
    auto& c = run.controller();
    Select(run, 1, 41);
    // The press alone has to place the tank, take its slot and switch the view; the test never
    // calls ChangeTankMode.
    run.Tap(run.ScreenOf(kFloorA));
    EXPECT_EQ(run.CountNamed("Tank(Clone)"), 1);
    EXPECT_EQ(game::GlobalVariables::nowCameraMode, 1);
    EXPECT_EQ(c.props2Count[41], 1);
    EXPECT_FALSE(c.mainCameraOb.activeSelf());
    EXPECT_TRUE(c.canvasTank.GetComponent<eng::Canvas>()->enabled());
    // Leaving goes through the button on the screen, so this also covers the link from TankExit to
    // the controller.
    run.Click("TankExit");
    EXPECT_EQ(game::GlobalVariables::nowCameraMode, 0);
    EXPECT_EQ(c.props2Count[41], 0);
    EXPECT_TRUE(c.mainCameraOb.activeSelf());
}

TEST(PropPlacement, AircraftAreNumberedAndFlyOnAFlightPath) {
    GameRun run;
    run.Frames(2);
    Select(run, 1, 49);
    for (int i = 0; i < 3; ++i) run.Tap(run.ScreenOf({-4.0f + 4.0f * static_cast<float>(i), 0, 8}));
    for (const char* name : {"Fighter 1", "Fighter 2", "Fighter 3"}) {
        auto jets = run.Named(name);
        ASSERT_EQ(jets.size(), 1u) << name;
        // The presses were aimed at floor height, so a height above 20 can only come from the
        // flight path.
        EXPECT_GT(jets[0].position().y, 20) << name << " is on its flight path, high above the hit point";
    }
    EXPECT_EQ(run.controller().aircraftCount, 3);
    EXPECT_EQ(game::createCube::materialCounter, 3);
}

TEST(PropPlacement, APropNumberOutsideThePanelPlacesNothingAndLogsOnce) {
    GameRun run;
    run.Frames(2);
    int warnings = 0;
    // Only warnings with this phrase are counted, so other log lines cannot disturb the total.
    run.engine->log().AddListener([&](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Warning && line.find("outside the panel") != std::string::npos)
            ++warnings;
    });
    // The count is taken after the scene has run two frames, as the baseline for the presses
    // below.
    const size_t before = run.engine->AllObjects().size();
    for (int panel : {0, 1}) {
        // Each panel gets two presses with 500 and one with -1. That makes six refused presses but
        // only four different pairs of panel and number, hence four warnings.
        Select(run, panel, 500);
        run.Tap(run.ScreenOf(kFloorA));
        run.Tap(run.ScreenOf(kFloorB));
        Select(run, panel, -1);
        run.Tap(run.ScreenOf(kFloorA));
    }
    EXPECT_EQ(run.engine->AllObjects().size(), before);
    EXPECT_EQ(warnings, 4) << "once per panel and number";
    EXPECT_EQ(game::createCube::materialCounter, 0);
}

}  // namespace
