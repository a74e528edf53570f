// Scripted runs of the real binary with a tank placed from the second prop panel: driving into the
// stage bound, the gun's pitch limits, the weapon and aim labels, firing each weapon, automatic aim
// hitting a target by itself, and blowing the tank up.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "support/GameRunSupport.h"

namespace {

/// The FIRE button's centre on a 1280x720 screen.
constexpr const char* kFireButton = "971 541";

/// A game run in which the tank is already owned; `script` follows the tank's placement (frame 14).
gametest::GameReport RunWithTank(const std::string& script, int frames, const std::string& before = "",
                                 const std::string& extra = "", std::filesystem::path* outDir = nullptr) {
    auto dir = apptest::TempDir(outDir ? "labels" : "");
    if (outDir) *outDir = dir;
    {
        eng::EngineOptions o;
        o.dataDir = (dir / "data").string();
        eng::Engine e(o);
        e.settings().SetInt("FIRST", 10);
        e.settings().SetInt("Tank (41)", 1);
    }
    std::string s =
        before + "8 click openProps2\n10 click Tank (41)\n12 click closeProps2\n14 down 640 460\n15 up\n";
    apptest::WriteFile(dir / "script.txt", s + script);
    auto r = apptest::RunSandbox(
        dir, "--headless --scene game --fixed-dt 0.016666667 --data-dir data --frames " +
                 std::to_string(frames) + " --script script.txt " + extra + " --report report.json");
    gametest::GameReport rep;
    rep.status = r.status;
    rep.err = r.err;
    rep.text = apptest::ReadFile(dir / "report.json");
    return rep;
}

const gametest::ReportObject* Find(const std::vector<gametest::ReportObject>& objects,
                                   const std::string& name) {
    for (const auto& o : objects)
        if (o.name == name) return &o;
    return nullptr;
}

TEST(TankScript, FullForwardForTenSecondsStopsAtTheStageBound) {
    auto r = RunWithTank("20 stick Movement 0 1\n", 20 + 600, "", "--report-objects");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Static("nowCameraMode"), 1) << "placing the tank enters tank view";
    auto objects = r.Objects();
    const auto* tank = Find(objects, "Tank(Clone)");
    ASSERT_NE(tank, nullptr) << r.text;
    EXPECT_NEAR(tank->position[2], 39, 0.05) << "stage 0 keeps the tank within z 39";
    EXPECT_GE(tank->position[1], 0.7 - 1e-3);
}

TEST(TankScript, SticksInsideTheDeadZoneLeaveTheTankStill) {
    // 0.1 sideways and 0.1 forward stay in the dead zone; the tank stays where it was placed.
    auto still =
        RunWithTank("20 stick Movement 0.1 0.1\n20 stick Rotate 0.07 0.07\n", 140, "", "--report-objects");
    auto moved = RunWithTank("20 stick Movement 0.11 0.11\n", 140, "", "--report-objects");
    ASSERT_EQ(still.status, 0) << still.err;
    auto a = still.Objects(), b = moved.Objects();
    const auto *ta = Find(a, "Tank(Clone)"), *tb = Find(b, "Tank(Clone)");
    ASSERT_TRUE(ta && tb);
    EXPECT_NEAR(still.Static("tankHeadPitch"), 0, 1e-3);
    EXPECT_GT(tb->position[2] - ta->position[2], 1.5) << "0.11 leaves the dead zone: 2 s at 0.11 x speed";
}

TEST(TankScript, GunPitchStopsAtTwentyFiveUpAndThirtyDown) {
    auto up = RunWithTank("20 stick Rotate 0 1\n", 200);
    auto down = RunWithTank("20 stick Rotate 0 -1\n", 200);
    ASSERT_EQ(up.status, 0) << up.err;
    EXPECT_NEAR(up.Static("tankHeadPitch"), -30, 0.01) << "the stick up tilts the gun up, to 330";
    EXPECT_NEAR(down.Static("tankHeadPitch"), 25, 0.01);
}

TEST(TankScript, WeaponAndAimLabelsCycle) {
    std::string s;
    for (int i = 0; i < 3; ++i)
        s += std::to_string(20 + 4 * i) + " click TankWeapon\n" + std::to_string(22 + 4 * i) + " report w" +
             std::to_string(i) + ".json\n";
    s += "40 click TankAuto\n42 report a0.json\n44 click TankAuto\n";
    std::filesystem::path dir;
    auto r = RunWithTank(s, 48, "", "", &dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> expected = {"\"tankWeapon\": \"Minirocket\"", "\"tankWeapon\": \"Rocket\"",
                                               "\"tankWeapon\": \"Minigun\""};
    const std::vector<std::string> files = {"w0.json", "w1.json", "w2.json"};
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string report = apptest::ReadFile(dir / files[i]);
        EXPECT_NE(report.find(expected[i]), std::string::npos) << i;
    }
    std::string on = apptest::ReadFile(dir / "a0.json");
    EXPECT_NE(on.find("\"text\": \"AI : ON\""), std::string::npos);
    EXPECT_NE(on.find("\"tankAuto\": true"), std::string::npos);
    EXPECT_NE(r.text.find("\"text\": \"AI : OFF\""), std::string::npos);
    EXPECT_NE(r.text.find("\"tankAuto\": false"), std::string::npos);
}

TEST(TankScript, EachWeaponFiresWhileTheButtonIsHeldAtItsOwnRate) {
    struct Case {
        int steps;
        int minLaunches, maxLaunches;
    };
    // Two seconds of holding: the minigun many times, the salvo about twice, the heavy rocket once or twice.
    for (const Case& c : {Case{0, 25, 40}, Case{1, 2, 3}, Case{2, 1, 2}}) {
        std::string s;
        for (int i = 0; i < c.steps; ++i) s += std::to_string(20 + 2 * i) + " click TankWeapon\n";
        s += std::string("30 down ") + kFireButton + "\n150 up\n";
        auto r = RunWithTank(s, 200);
        ASSERT_EQ(r.status, 0) << r.err;
        double n = r.Static("tankLaunches");
        EXPECT_GE(n, c.minLaunches) << c.steps;
        EXPECT_LE(n, c.maxLaunches) << c.steps;
    }
}

TEST(TankScript, AutomaticAimHitsABlockPileWithoutInput) {
    // A 5x5 pile in front of the tank; with the aim on the tank turns its gun to it and fires, and the
    // pile ends up elsewhere than in the same run without the aim.
    const std::string pile = "2 click ModeCube5_5\n4 down 640 300\n5 up\n";
    auto on = RunWithTank("20 click TankAuto\n", 400, pile, "--report-objects");
    auto off = RunWithTank("", 400, pile, "--report-objects");
    ASSERT_EQ(on.status, 0) << on.err;
    EXPECT_GT(on.Static("tankLaunches"), 10);
    EXPECT_EQ(off.Static("tankLaunches"), 0);
    auto a = on.Objects(), b = off.Objects();
    int moved = 0, blocks = 0;
    for (const auto& o : b) {
        if (o.name.rfind("Block", 0) != 0) continue;
        ++blocks;
        const auto* hit = Find(a, o.name);
        if (!hit || std::abs(hit->position[0] - o.position[0]) + std::abs(hit->position[2] - o.position[2]) +
                            std::abs(hit->position[1] - o.position[1]) >
                        0.3)
            ++moved;
    }
    EXPECT_GT(blocks, 10);
    EXPECT_GT(moved, 3) << "the rounds push the blocks they hit";
}

TEST(TankScript, BlowingTheTankUpLeavesTankViewAndBringsTheFreeCameraButtonsBack) {
    std::filesystem::path dir;
    auto r = RunWithTank("18 report view.json\n20 click TankDead\n24 click TankFire\n", 30, "", "", &dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.CountByName("Tank(Clone)"), 0);
    EXPECT_EQ(r.Static("nowCameraMode"), 0);
    EXPECT_EQ(r.Static("tankLaunches"), 0) << "the canvas forgets the destroyed tank";
    // While the tank drives, the free camera's climb buttons and the mode bar are hidden.
    const std::string view = apptest::ReadFile(dir / "view.json");
    auto inUi = [](const std::string& report, const std::string& name) {
        size_t ui = report.find("\"ui\": [");
        return ui != std::string::npos && report.find("\"name\": \"" + name + "\"", ui) != std::string::npos;
    };
    for (const char* name : {"Climb", "Descend", "ModeCube", "ModeTouch"}) {
        EXPECT_FALSE(inUi(view, name)) << name << " in tank view";
        EXPECT_TRUE(inUi(r.text, name)) << name << " back in the free view";
    }
    EXPECT_TRUE(inUi(view, "TankFire"));
}

TEST(TankScript, UndoingThePlacementLeavesTheTankViewAndFreesTheTankForANewOne) {
    // Undo takes the driven tank away: the free camera comes back and a tank can be placed again.
    std::filesystem::path dir;
    auto r = RunWithTank(
        "30 click Undo\n40 report undone.json\n50 click openProps2\n52 click Tank (41)\n54 click "
        "closeProps2\n"
        "70 down 640 460\n71 up\n",
        90, "", "", &dir);
    ASSERT_EQ(r.status, 0) << r.err;
    gametest::GameReport undone;
    undone.text = apptest::ReadFile(dir / "undone.json");
    EXPECT_EQ(undone.CountByName("Tank(Clone)"), 0);
    EXPECT_EQ(undone.Static("nowCameraMode"), 0) << "no tank view without a tank";
    EXPECT_EQ(undone.Number("MainCamera", "countsByTag"), 1) << "the free camera is on again";
    EXPECT_EQ(undone.text.find("\"name\": \"TankFire\""), std::string::npos) << "the tank controls are gone";
    EXPECT_EQ(r.CountByName("Tank(Clone)"), 1);
    EXPECT_EQ(r.Static("nowCameraMode"), 1) << "the tank's limit slot was freed";
}

}  // namespace
