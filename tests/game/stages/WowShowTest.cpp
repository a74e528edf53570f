// The symphony show through the binary: nothing before its first mark, props at the marks, slow
// motion near the end, then the camera back where it was under a night sky; a second press while it
// runs starts nothing.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "support/GameRunSupport.h"

namespace {

/// The camera rig's position in a report.
std::array<double, 3> RigPosition(const gametest::GameReport& r) {
    std::array<double, 3> p{};
    size_t at = r.text.find("[", r.text.find("\"position\"", r.text.find("\"camera\"")));
    const char* c = r.text.c_str() + at + 1;
    for (double& v : p) {
        char* next = nullptr;
        v = std::strtod(c, &next);
        c = next + 1;
    }
    return p;
}

TEST(WowShow, RunsItsTimelineAndPutsTheCameraBack) {
    auto dir = apptest::TempDir();
    // 0.1 s frames: the show's 66 game seconds (68.4 real) take under 700 frames.
    apptest::WriteFile(
        dir / "script.txt",
        "3 report before.json\n5 click WowShow\n6 report started.json\n100 click WowShow\n"
        "149 report at14.json\n158 report at15.json\n589 report fast.json\n592 report slow.json\n"
        "700 click WowDecor\n702 click WowDecor\n704 click WowDecor\n706 click WowNuke\n");
    gametest::MarkExplanationSeen((dir / "data").string());
    auto r = apptest::RunSandbox(dir,
                                 "--headless --scene game --fixed-dt 0.1 --data-dir data --frames 760 "
                                 "--script script.txt --report report.json");
    ASSERT_EQ(r.status, 0) << r.err;
    auto read = [&](const char* f) {
        gametest::GameReport rep;
        rep.text = apptest::ReadFile(dir / f);
        return rep;
    };
    auto before = read("before.json"), started = read("started.json"), end = read("report.json");
    EXPECT_NE(started.text.find("\"isWow3\": true"), std::string::npos);
    EXPECT_NEAR(started.Number("position", "camera"), 0, 1e-3);  // the rig's x at the fixed wide view
    EXPECT_EQ(read("at14.json").Static("showSpawns"), 0);
    EXPECT_GE(read("at15.json").Static("showSpawns"), 4);
    // The show starts on frame 6 (game time 0.6), so slow motion begins at 59.1: on its mark, not
    // behind it by the frames each of the 51 steps before it overshot.
    EXPECT_EQ(read("fast.json").Number("timeScale"), 1);
    EXPECT_NEAR(read("slow.json").Number("timeScale"), 0.45, 1e-3);
    EXPECT_NE(end.text.find("\"isWow3\": false"), std::string::npos);
    // Every spawn of the timeline happened once: one show, not two.
    EXPECT_EQ(end.Static("showSpawns"), 98);
    EXPECT_EQ(end.Number("timeScale"), 1);
    EXPECT_EQ(end.Number("SKYBOX", "settings"), 1);
    std::array<double, 3> was = RigPosition(before), now = RigPosition(end);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(now[i], was[i], 1e-4) << i;
    EXPECT_EQ(end.CountByName("DecorSwing(Clone)"), 1);
    EXPECT_EQ(end.CountByName("DecorSpin(Clone)"), 1);
}

}  // namespace
