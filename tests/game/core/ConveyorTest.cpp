// Conveyor building: where pieces go and how lines chain (the layout table, and scripted runs of the
// binary read back from the report's object poses), the refused overlap with its blink, and belts that
// carry what lies on them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "game/core/Conveyor.h"
#include "game/core/ConveyorPlacement.h"
#include "game/core/Roller.h"
#include "support/GameRunSupport.h"

namespace {

using game::ConveyorPlacement;
using gametest::GameRun;
using gametest::RunGame;
using Dir = game::createCube::ConvDir;
using Piece = game::createCube::ConveyorName;

void ExpectNear(eng::Vector3 a, eng::Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST(ConveyorLayout, PiecesFollowTheLineTable) {
    struct Case {
        Piece piece;
        eng::Vector3 base;
        Dir dir;
        eng::Vector3 position, euler, next;
        Dir nextDir;
    };
    const Case cases[] = {
        {Piece::Straight1M, {4, 2, -4}, Dir::forward, {4, 2, -2}, {0, 0, 0}, {4, 2, 0}, Dir::forward},
        {Piece::Straight2M, {0, 2, 0}, Dir::left, {-4, 2, 0}, {0, -90, 0}, {-8, 2, 0}, Dir::left},
        {Piece::Right, {0, 2, 0}, Dir::forward, {6, 2, 0}, {0, -90, 0}, {6, 2, 6}, Dir::right},
        {Piece::Straight2M, {6, 2, 6}, Dir::right, {10, 2, 6}, {0, 90, 0}, {14, 2, 6}, Dir::right},
        {Piece::Right, {0, 2, 0}, Dir::back, {-6, 2, 0}, {0, -270, 0}, {-6, 2, -6}, Dir::left},
        {Piece::Right, {0, 2, 0}, Dir::left, {0, 2, 6}, {0, -180, 0}, {-6, 2, 6}, Dir::forward},
        {Piece::Right, {0, 2, 0}, Dir::right, {0, 2, -6}, {0, 0, 0}, {6, 2, -6}, Dir::back},
        {Piece::Left, {0, 2, 0}, Dir::forward, {-6, 2, 0}, {0, -90, 0}, {-6, 2, 6}, Dir::left},
        {Piece::Left, {0, 2, 0}, Dir::back, {6, 2, 0}, {0, -270, 0}, {6, 2, -6}, Dir::right},
        {Piece::Left, {0, 2, 0}, Dir::left, {0, 2, -6}, {0, -180, 0}, {-6, 2, -6}, Dir::back},
        {Piece::Left, {0, 2, 0}, Dir::right, {0, 2, 6}, {0, 0, 0}, {6, 2, 6}, Dir::forward},
        {Piece::Up, {0, 2, 0}, Dir::forward, {0, 2, 2.5f}, {-28, 0, 0}, {0, 6, 8}, Dir::forward},
        {Piece::Down, {0, 6, 0}, Dir::back, {0, 4, -2}, {28, 180, 0}, {0, 2, -8}, Dir::back},
        // The height floor lifts both the piece and the next start.
        {Piece::Straight1M, {0, 0, 0}, Dir::forward, {0, 2, 2}, {0, 0, 0}, {0, 2, 4}, Dir::forward},
    };
    for (const Case& c : cases) {
        std::string what =
            std::to_string(static_cast<int>(c.piece)) + " heading " + std::to_string(static_cast<int>(c.dir));
        ConveyorPlacement::Step s = ConveyorPlacement::Lay(c.piece, c.base, c.dir);
        ASSERT_TRUE(s.place) << what;
        ExpectNear(s.position, c.position, what + " position");
        ExpectNear(s.euler, c.euler, what + " rotation");
        ExpectNear(s.nextBase, c.next, what + " next start");
        EXPECT_EQ(s.nextDir, c.nextDir) << what;
    }
    // A down slope never takes the line below height 2.
    EXPECT_FALSE(ConveyorPlacement::Lay(Piece::Down, {0, 2, 0}, Dir::forward).place);
    EXPECT_FALSE(ConveyorPlacement::Lay(Piece::Down, {0, 3, 0}, Dir::forward).place);
    // New lines start on the 4-unit grid; slopes one unit higher relative to the hit.
    ExpectNear(ConveyorPlacement::GridStart(Piece::Straight1M, {5.3f, 0.2f, -0.5f}), {4, 0, -4}, "grid");
    ExpectNear(ConveyorPlacement::GridStart(Piece::Up, {-0.5f, 0.2f, 9.9f}), {-4, 2, 8}, "slope grid");
}

/// Screen points of world places, seen by the game scene's start camera.
class Screen {
  public:
    std::string At(eng::Vector3 world) {
        eng::Vector2 p = run_.ScreenOf(world);
        return std::to_string(static_cast<int>(std::lround(p.x))) + " " +
               std::to_string(static_cast<int>(std::lround(p.y)));
    }

  private:
    GameRun run_;
};

/// A script line pressing and releasing the pointer at `where` from `frame`.
std::string Press(int frame, const std::string& where) {
    return std::to_string(frame) + " down " + where + "\n" + std::to_string(frame + 1) + " up\n";
}

std::vector<gametest::ReportObject> Pieces(const gametest::GameReport& r) {
    std::vector<gametest::ReportObject> out;
    for (auto& o : r.Objects())
        if (o.tag == "Conveyor") out.push_back(o);
    return out;
}

double YawOf(const gametest::ReportObject& o) {
    // Rotation as x, y, z, w; the pieces turn about y (and pitch about their own x).
    eng::Quaternion q{static_cast<float>(o.rotation[0]), static_cast<float>(o.rotation[1]),
                      static_cast<float>(o.rotation[2]), static_cast<float>(o.rotation[3])};
    eng::Vector3 f = q * eng::Vector3::Forward();
    return std::atan2(f.x, f.z) * 180 / 3.14159265;
}

TEST(ConveyorRun, AutoModeBuildsOneLineWhereverThePressLands) {
    Screen screen;
    std::string far = screen.At({-6, 0, 20});
    std::string s = "2 click OpenConveyor\n4 click Conveyor0\n";
    s += "6 click CloseConveyor\n";
    s += Press(8, screen.At({5.3f, 0, -0.5f}));  // starts the line at (4, 2, -4)
    s += Press(12, far);                         // continues at the end, not under the pointer
    s += "16 click OpenConveyor\n18 click Conveyor4\n20 click CloseConveyor\n" + Press(22, far);
    s += "26 click OpenConveyor\n28 click Conveyor1\n30 click CloseConveyor\n" + Press(32, far);
    s += "36 click OpenConveyor\n38 click Conveyor2\n40 click CloseConveyor\n" + Press(42, far);
    s += "46 click OpenConveyor\n48 click Conveyor3\n50 click CloseConveyor\n" + Press(52, far);
    s += Press(56, far);  // a second down slope would end below height 2: nothing
    auto r = RunGame(s, 70, "--report-objects");
    ASSERT_EQ(r.status, 0) << r.err;
    auto pieces = Pieces(r);
    ASSERT_EQ(pieces.size(), 6u) << r.text;
    EXPECT_EQ(r.Static("materialCounter"), 6);
    struct Want {
        const char* name;
        eng::Vector3 position;
        double yaw;
    };
    const Want want[] = {
        {"ConveyorStraight1M(Clone)", {4, 2, -2}, 0}, {"ConveyorStraight1M(Clone)", {4, 2, 2}, 0},
        {"ConveyorRight(Clone)", {10, 2, 4}, -90},    {"ConveyorStraight2M(Clone)", {14, 2, 10}, 90},
        {"ConveyorUp(Clone)", {20.5f, 2, 10}, 90},    {"ConveyorDown(Clone)", {28, 4, 10}, 90},
    };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(pieces[i].name, want[i].name) << i;
        EXPECT_NEAR(pieces[i].position[0], want[i].position.x, 1e-3) << i;
        EXPECT_NEAR(pieces[i].position[1], want[i].position.y, 1e-3) << i;
        EXPECT_NEAR(pieces[i].position[2], want[i].position.z, 1e-3) << i;
        EXPECT_NEAR(std::remainder(YawOf(pieces[i]) - want[i].yaw, 360.0), 0, 0.1) << i;
    }
}

TEST(ConveyorRun, FreeModeContinuesFromThePressedPieceAndRefusesAnOverlap) {
    Screen screen;
    std::string s = "2 click OpenConveyor\n4 click Conveyor1\n6 click ConveyorAuto\n8 click CloseConveyor\n";
    s += Press(10, screen.At({0.5f, 0, 5}));   // a line of one long piece at (0, 2, 8), heading forward
    s += Press(14, screen.At({4.5f, 0, 13}));  // a second line, at (4, 2, 16)
    s += "16 click OpenConveyor\n18 click Conveyor4\n20 click CloseConveyor\n";
    s += Press(22,
               screen.At({0, 2.02f, 8}));  // a right turn from the first piece's end would cross the second
    s += Press(26, screen.At({4, 2.02f, 16}));  // on the second piece: turns from its end, at (10, 2, 20)
    s += "30 click OpenConveyor\n";
    auto r = RunGame(s, 36, "--report-objects");
    ASSERT_EQ(r.status, 0) << r.err;
    auto pieces = Pieces(r);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(r.Static("materialCounter"), 3);
    EXPECT_EQ(pieces[2].name, "ConveyorRight(Clone)");
    EXPECT_NEAR(pieces[2].position[0], 10, 1e-3);
    EXPECT_NEAR(pieces[2].position[2], 20, 1e-3);
    EXPECT_NE(r.text.find("FREE\\r\\nMODE"), std::string::npos) << "the switch shows the free mode";
}

TEST(ConveyorRun, ARefusedPieceMakesThePieceInTheWayBlinkTwelveTimes) {
    GameRun run;
    std::vector<std::string> log;
    run.engine->log().AddListener([&](eng::LogLevel, const std::string& l) { log.push_back(l); });
    run.Frames(2);
    auto& c = run.controller();
    c.ChangeModeConveyor(1);
    c.SwitchAutoMode();
    EXPECT_FALSE(c.convAutoFlg);
    EXPECT_EQ(c.convAutoText->text, "FREE\r\nMODE");
    run.Tap(run.ScreenOf({0.5f, 0, 9}));
    run.Tap(run.ScreenOf({0.5f, 0, 17}));
    ASSERT_EQ(run.CountNamed("ConveyorStraight2M(Clone)"), 2);
    const int counted = game::createCube::materialCounter;
    eng::SceneObject second = run.Named("ConveyorStraight2M(Clone)")[1];
    auto renderer = second.GetComponent<eng::MeshRenderer>();

    // A corner from the end of the first piece turns right across the second.
    c.ChangeModeConveyor(4);
    run.Down(run.ScreenOf({0, 2.02f, 12}));
    int toggles = 0;
    bool shown = true;
    for (int f = 0; f < 40; ++f) {
        run.Frames(1);
        if (f == 0) run.Up();
        if (renderer->enabled() != shown) ++toggles, shown = renderer->enabled();
    }
    EXPECT_EQ(run.CountNamed("ConveyorRight(Clone)"), 0);
    EXPECT_EQ(game::createCube::materialCounter, counted);
    EXPECT_EQ(toggles, 12);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FALSE(second.GetComponent<game::Conveyor>()->isWhileBlink);
    EXPECT_EQ(std::count(log.begin(), log.end(), "failse"), 1);
    // The line's state was rolled back to the end of the last accepted piece.
    ExpectNear(c.basePos, {0, 2, 24}, "rolled back");
    c.SwitchAutoMode();
    EXPECT_EQ(c.convAutoText->text, "AUTO\r\nMODE");
}

/// A scene with a conveyor line laid by the controller from `start` (a floor point) and a cube dropped
/// on it at `drop`; returns the cube.
eng::SceneObject LineWithCube(GameRun& run, const std::vector<int>& pieces, eng::Vector3 start,
                              eng::Vector3 drop) {
    auto& c = run.controller();
    for (size_t i = 0; i < pieces.size(); ++i) {
        c.ChangeModeConveyor(pieces[i]);
        run.Tap(run.ScreenOf(i == 0 ? start : eng::Vector3{-8, 0, 0}));
    }
    eng::SceneObject cube =
        run.engine->Instantiate(run.engine->FindTemplate("CubeNormal"), drop, eng::Quaternion::Identity());
    return cube;
}

TEST(ConveyorBelts, CarryALoadAlongUpAndRoundAndOffTheEnd) {
    GameRun run;
    run.Frames(2);
    // Long straight from (0, 2, 4), right corner, long straight heading +x.
    eng::SceneObject cube = LineWithCube(run, {1, 4, 1}, {0.5f, 0, 5}, {0, 3, 6});
    ASSERT_EQ(game::createCube::materialCounter, 3);
    run.Frames(60);
    EXPECT_GT(cube.position().z, 7) << "carried forward along the first piece";
    EXPECT_NEAR(cube.position().y, 2.5f, 0.1f) << "riding on the belt";
    run.Frames(560);
    // Round the corner (ends at (6, 2, 18)) and along the last piece towards +x, then off its end (x 14).
    EXPECT_GT(cube.position().x, 14) << cube.position().x;
    EXPECT_LT(cube.position().y, 1.0f) << "fell off the end";
}

TEST(ConveyorBelts, CarryALoadUpASlope) {
    GameRun run;
    run.Frames(2);
    eng::SceneObject cube = LineWithCube(run, {0, 2, 0}, {0.5f, 0, 5}, {0, 3, 5});
    // The slope climbs from (0, 2, 8) to (0, 6, 16); the last piece sits at height 6. About 16 units of
    // belt at 4 units a second.
    for (int f = 0; f < 300 && cube.position().z < 17; ++f) run.Frames(1);
    EXPECT_GT(cube.position().z, 17);
    EXPECT_GT(cube.position().y, 6.2f) << cube.position().z;
}

TEST(ConveyorBelts, CarryALoadDownASlopeOntoTheNextPiece) {
    GameRun run;
    run.Frames(2);
    // Up from (0, 2, 4) to (0, 6, 12), down to (0, 2, 20), then a straight to z 24; the load starts at
    // the top of the way down.
    eng::SceneObject cube = LineWithCube(run, {2, 3, 0}, {0.5f, 0, 5}, {0, 7.2f, 13});
    for (int f = 0; f < 360 && cube.position().z < 21.5f; ++f) run.Frames(1);
    EXPECT_GT(cube.position().z, 21.5f);
    EXPECT_NEAR(cube.position().y, 2.52f, 0.1f) << "riding the last piece";
    EXPECT_NEAR(cube.position().x, 0, 0.3f);
}

TEST(ConveyorBelts, RollersTurnAtTheBeltSpeed) {
    GameRun run;
    run.Frames(2);
    LineWithCube(run, {0}, {0.5f, 0, 5}, {0, 3, 5});
    eng::SceneObject roller = run.Named("ConveyorStraight1M(Clone)")[0].FindChild("Roller0");
    ASSERT_TRUE(roller);
    auto r = roller.GetComponent<game::Roller>();
    ASSERT_TRUE(r);
    EXPECT_TRUE(roller.GetComponent<eng::Rigidbody>()->isKinematic());
    eng::Quaternion before = roller.rotation();
    run.Frames(6);
    // Six frames of 1/60 s at tangentSpeed / radius radians per second; the body reaches the last
    // frame's goal only with the next physics step.
    float expected = r->tangentSpeed * 57.29578f / r->radius * 0.1f;
    ASSERT_LT(expected, 180);
    EXPECT_NEAR(eng::Quaternion::Angle(before, roller.rotation()), expected, expected / 6 + 1);
}

}  // namespace
