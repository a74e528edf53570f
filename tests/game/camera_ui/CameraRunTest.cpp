// The free camera in scripted runs of the real binary: joystick dead zone and speed, turning, the
// floor, the pitch limit, flight while the game is paused, and climbing that places nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CameraUiRunSupport.h"

namespace {

// Scene values of the camera (content/camera_ui) and the default speed setting.
constexpr double kMoveSpeed = 4, kRotateSpeed = 110, kSpeedValue = 3.2, kStartY = 9, kStartZ = -18;

double Yaw(const gametest::GameReport& r) {
    std::vector<double> q = camtest::Array(r, "rotation", "camera");
    return q.size() == 4 ? 2 * std::asin(q[1]) * 180 / M_PI : NAN;
}

struct MoveCase {
    const char* name;
    std::string script;
    double dx, dz, yaw;
};

class CameraFlight : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CameraFlight, MovesAndTurnsByTheDeflectionOnRealTime) {
    const MoveCase& c = GetParam();
    auto rep = camtest::RunIn(apptest::TempDir(std::string("_") + c.name), c.script, 100);
    ASSERT_EQ(rep.status, 0) << rep.err;
    std::vector<double> pos = camtest::Array(rep, "position", "camera");
    ASSERT_EQ(pos.size(), 3u);
    EXPECT_NEAR(pos[0], c.dx, 0.02);
    EXPECT_NEAR(pos[1], kStartY, 1e-3);
    EXPECT_NEAR(pos[2] - kStartZ, c.dz, 0.02);
    EXPECT_NEAR(Yaw(rep), c.yaw, 0.2);
    if (c.script.find("TimeSlider") != std::string::npos) {
        EXPECT_EQ(rep.Number("timeScale"), 0);
    }
}

// One second of deflection: the stick is set on frame 1 and released on frame 61.
const std::string kPause =
    "2 click CloseInfo\n4 click OpenSetting\n6 set TimeSlider 0\n8 click CloseSetting\n";
INSTANTIATE_TEST_SUITE_P(
    Deflections, CameraFlight,
    ::testing::Values(
        MoveCase{"DeadZone", "1 stick Movement 0.05 -0.05\n1 stick Rotate 0.05 0.05\n", 0, 0, 0},
        MoveCase{"Forward", "10 stick Movement 0 0.6\n70 stick Movement 0 0\n", 0,
                 0.6 * kMoveSpeed* kSpeedValue, 0},
        MoveCase{"Sideways", "10 stick Movement -0.6 0\n70 stick Movement 0 0\n",
                 -0.6 * kMoveSpeed* kSpeedValue, 0, 0},
        // The game paused: the camera still moves at full speed.
        MoveCase{"Paused", kPause + "10 stick Movement 0 0.6\n70 stick Movement 0 0\n", 0,
                 0.6 * kMoveSpeed* kSpeedValue, 0},
        // 0.6 beyond a 0.1 dead zone turns at 0.5 x rotateSpeed degrees per second.
        MoveCase{"Turn", "10 stick Rotate 0.6 0\n70 stick Rotate 0 0\n", 0, 0, 0.5 * kRotateSpeed}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    std::string script;
    double height, pitch;
};

class CameraLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CameraLimits, StopsAtTheFloorAndAtEightyDegrees) {
    const LimitCase& c = GetParam();
    auto rep = camtest::RunIn(apptest::TempDir(std::string("_") + c.name), c.script, 400);
    ASSERT_EQ(rep.status, 0) << rep.err;
    std::vector<double> pos = camtest::Array(rep, "position", "camera");
    ASSERT_EQ(pos.size(), 3u);
    EXPECT_NEAR(pos[1], c.height, 1e-3);
    EXPECT_NEAR(rep.Static("cameraPitch"), c.pitch, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, CameraLimits,
    ::testing::Values(LimitCase{"DescendKey", "1 keydown LeftCtrl\n", 0.4, 22},
                      LimitCase{"DescendButton", "2 click CloseInfo\n5 down 1012 569\n", 0.4, 22},
                      // Climb and descend together climb.
                      LimitCase{"BothClimb",
                                "1 keydown LeftCtrl\n1 keydown Space\n61 keyup Space\n61 keyup LeftCtrl\n",
                                kStartY + 3 * kSpeedValue, 22},
                      LimitCase{"LookUp", "1 stick Rotate 0 1\n", kStartY, -80},
                      LimitCase{"LookDown", "1 stick Rotate 0 -1\n", kStartY, 80}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraClimb, HoldingClimbPlacesNothingAndReleasingRestoresTheMode) {
    // The pointer presses the floor while climb is held, then once more after release.
    const std::string script =
        "2 click CloseInfo\n10 keydown Space\n20 down 640 360\n50 up\n60 report held.json\n70 keyup Space\n"
        "90 down 640 400\n95 up\n";
    auto dir = apptest::TempDir();
    auto rep = camtest::RunIn(dir, script, 130);
    ASSERT_EQ(rep.status, 0) << rep.err;
    std::string held = apptest::ReadFile(dir / "held.json");
    EXPECT_NE(held.find("\"modeName\": \"NoCreate\""), std::string::npos);
    EXPECT_NE(held.find("\"materialCounter\": 0"), std::string::npos);
    EXPECT_NE(rep.text.find("\"modeName\": \"Cube\""), std::string::npos);
    EXPECT_EQ(rep.Static("materialCounter"), 1);  // placement works again after the release
}

}  // namespace
