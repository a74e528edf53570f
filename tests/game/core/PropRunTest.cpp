// Prop placement through the binary with scripted input: a row of figures facing each other, a
// limited prop placed twice and then refused, bowling balls thrown from two camera heights, and
// numbered aircraft.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "support/GameRunSupport.h"

namespace {

using gametest::RunGame;

/// Opens panel `open`, presses the prop button `button` and closes the panel again, from `frame` on;
/// returns the frame after the panel has slid away.
std::string Choose(int& frame, const std::string& open, const std::string& button, const std::string& close) {
    std::string s = std::to_string(frame) + " click " + open + "\n";
    s += std::to_string(frame + 20) + " click " + button + "\n";
    s += std::to_string(frame + 23) + " click " + close + "\n";
    frame += 45;
    return s;
}

std::string Press(int& frame, const char* at) {
    std::string s = std::to_string(frame) + " down " + at + "\n" + std::to_string(frame + 1) + " up\n";
    frame += 4;
    return s;
}

eng::Vector3 Forward(const gametest::ReportObject& o) {
    eng::Quaternion q{static_cast<float>(o.rotation[0]), static_cast<float>(o.rotation[1]),
                      static_cast<float>(o.rotation[2]), static_cast<float>(o.rotation[3])};
    return q * eng::Vector3::Forward();
}

TEST(PropRun, ARowOfFiguresFacesEachOther) {
    int f = 2;
    std::string s = Choose(f, "openProps", "Man (0)", "closeProps");
    s += Press(f, "420 420") + Press(f, "640 470") + Press(f, "860 420");
    auto r = RunGame(s, f + 2, "--report-objects");
    ASSERT_EQ(r.status, 0) << r.err;
    auto men = r.ObjectsNamed("Man(Clone)");
    ASSERT_EQ(men.size(), 3u) << r.text;
    for (size_t i = 1; i < men.size(); ++i) {
        eng::Vector3 to{static_cast<float>(men[i - 1].position[0] - men[i].position[0]), 0,
                        static_cast<float>(men[i - 1].position[2] - men[i].position[2])};
        eng::Vector3 fwd = Forward(men[i]);
        EXPECT_NEAR(fwd.y, 0, 1e-3) << i;
        EXPECT_GT(eng::Vector3::Dot(fwd.Normalized(), to.Normalized()), 0.99f) << i;
    }
    EXPECT_EQ(r.Static("materialCounter"), 3);
}

TEST(PropRun, ALimitedPropIsPlacedTwiceAndThenRefused) {
    int f = 2;
    std::string s = Choose(f, "openProps2", "Golf Cart (37)", "closeProps2");
    s += Press(f, "420 420") + Press(f, "640 420") + Press(f, "860 420");
    auto r = RunGame(s, f + 2, "--report-objects");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.CountByName("Golf Cart(Clone)"), 2);
    EXPECT_EQ(r.Static("materialCounter"), 0) << "limited props are not counted";
    EXPECT_NE(r.text.find("\"modeName\": \"Props2\""), std::string::npos);
}

TEST(PropRun, BowlingBallsStartBelowTheCameraButNoLowerThanOneAndAHalf) {
    // Frames of a thousandth of a second: the report at the press frame sees the ball where it
    // was made. The second run first holds the descend button to bring the camera low.
    for (int descend : {0, 600}) {
        int f = 2;
        std::string s = Choose(f, "openProps", "Bowling (48)", "closeProps");
        if (descend) {
            s += std::to_string(f) + " down 1012 568\n" + std::to_string(f + descend) + " up\n";
            f += descend + 4;
        }
        s += std::to_string(f) + " down 640 420\n" + std::to_string(f) + " report ball.json\n";
        auto r = RunGame(s, f + 2, "--report-objects --fixed-dt 0.001");
        ASSERT_EQ(r.status, 0) << r.err;
        auto balls = r.ObjectsNamed("Bowling Ball(Clone)");
        ASSERT_EQ(balls.size(), 1u) << descend;
        size_t at = r.text.find("\"camera\"");
        at = r.text.find("\"position\": [", at) + 13;
        const char* p = r.text.c_str() + at;
        char* end = nullptr;
        std::strtod(p, &end);
        double y = std::strtod(end + 1, nullptr);
        double want = std::max(y - 2.5, 1.5);
        EXPECT_NEAR(balls[0].position[1], want, 0.05) << "camera at " << y;
        if (descend) {
            EXPECT_LT(y, 4.0) << "the camera came down";
        }
    }
}

TEST(PropRun, AircraftAreNamedFighterOneAndTwo) {
    auto dir = apptest::TempDir();
    int f = 2;
    std::string s = Choose(f, "openProps2", "Fighter Jet (49)", "closeProps2");
    s += Press(f, "500 420") + Press(f, "780 420");
    // The jet is bought already.
    {
        eng::EngineOptions o;
        o.dataDir = (dir / "data").string();
        eng::Engine e(o);
        e.settings().SetInt("Fighter Jet (49)", 1);
        e.settings().SetInt("FIRST", 10);
    }
    apptest::WriteFile(dir / "script.txt", s);
    auto run =
        apptest::RunSandbox(dir, "--headless --scene game --data-dir data --frames " + std::to_string(f + 2) +
                                     " --script script.txt --report-objects --report report.json");
    ASSERT_EQ(run.status, 0) << run.err;
    gametest::GameReport r;
    r.text = apptest::ReadFile(dir / "report.json");
    for (const char* name : {"Fighter 1", "Fighter 2"}) {
        auto jets = r.ObjectsNamed(name);
        ASSERT_EQ(jets.size(), 1u) << name << r.text;
        EXPECT_GT(jets[0].position[1], 20) << name << " flies on its path";
    }
    EXPECT_EQ(r.Static("materialCounter"), 2);
}

}  // namespace
