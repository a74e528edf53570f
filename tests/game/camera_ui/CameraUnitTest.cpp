// The camera's shake profiles through the explosions' request, and the sky choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine_api/Tween.h"
#include "game/camera_ui/mainCamera.h"
#include "game/destruction/ShakeRequest.h"
#include "support/GameRunSupport.h"

namespace {

// Each shake case requests a shake by mode name through RequestCameraShake, then follows the
// tagged rig frame by frame until its Tween components are gone, recording the peak offset on each
// axis. The sky test drives mainCamera by direct calls and by button clicks, comparing the shown
// sky with the stored SKYBOX value. Its second game opens the first one's data directory, so the
// first must end before the second starts.
struct ShakeCase {
    const char* mode;
    bool shakeOn;
    float amplitude, duration;  // 0: no shake
};

class CameraShake : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(CameraShake, ShakesTheRigByTheProfileAndReturnsIt) {
    const ShakeCase& c = GetParam();
    gametest::GameRun run;
    run.Frames(2);
    game::GlobalVariables::isShakeCamera = c.shakeOn;
    run.engine->time().SetTimeScale(0);  // the shake runs on real time
    eng::SceneObject rig = run.engine->FindWithTag("Camera");
    const eng::Vector3 start = rig.position();
    ASSERT_TRUE(game::RequestCameraShake(*run.engine, c.mode));
    float peakX = 0, peakY = 0, peakZ = 0;
    int frames = 0;
    // The tween's removal marks the end of the shake, and the cap of 200 frames stops a shake that
    // does not end. A Nuke shake of 1.5 s should take 90 frames, give or take two. With no shake
    // the loop is skipped, so frames and peaks stay 0 and the checks below still hold.
    while (!rig.GetComponents<eng::Tween>().empty() && frames < 200) {
        run.Frames(1);
        ++frames;
        eng::Vector3 d = rig.position() - start;
        peakX = std::max(peakX, std::fabs(d.x));
        peakY = std::max(peakY, std::fabs(d.y));
        peakZ = std::max(peakZ, std::fabs(d.z));
    }
    EXPECT_NEAR(frames / 60.0f, c.duration, 2.0f / 60);
    EXPECT_LE(peakX, c.amplitude + 1e-4f);
    EXPECT_LE(peakY, c.amplitude + 1e-4f);
    // The lower bound proves that the rig moved at all: for Nuke the two peaks must add up to at
    // least 1.2.
    EXPECT_GE(peakX + peakY, c.amplitude * 0.4f);
    EXPECT_EQ(peakZ, 0);
    EXPECT_LT((rig.position() - start).Magnitude(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Profiles, CameraShake,
                         ::testing::Values(ShakeCase{"Nuke", true, 3.0f, 1.5f},
                                           ShakeCase{"Normal", true, 1.0f, 0.25f},
                                           ShakeCase{"Missile", true, 0.5f, 0.15f},
                                           ShakeCase{"Quake", true, 0, 0}, ShakeCase{"Nuke", false, 0, 0}),
                         [](const auto& info) {
                             return std::string(info.param.mode) + (info.param.shakeOn ? "" : "ShakeOff");
                         });

TEST(CameraSky, StoresEveryChoiceAndShowsOnlyDayOrNight) {
    std::string dir = apptest::TempDir("_data").string();
    {
        gametest::GameRun run(dir);
        run.Frames(2);
        eng::Graphics& g = run.engine->graphics();
        EXPECT_EQ(g.sky(), eng::SkyKind::Day);  // nothing stored: daylight
        EXPECT_EQ(run.engine->settings().GetInt("SKYBOX", -1), 0);
        auto cam = run.engine->FindWithTag("Camera").GetComponent<game::mainCamera>();
        struct Step {
            int choice;
            eng::SkyKind shown;
        };
        // Choice 7 is stored as given but leaves the night sky showing. The last step returns to
        // night so that the SkyDay click below has something to change.
        for (Step s : {Step{1, eng::SkyKind::Night}, Step{7, eng::SkyKind::Night}, Step{0, eng::SkyKind::Day},
                       Step{1, eng::SkyKind::Night}}) {
            cam->SetSkyBox(s.choice);
            EXPECT_EQ(g.sky(), s.shown) << s.choice;
            EXPECT_EQ(run.engine->settings().GetInt("SKYBOX", -1), s.choice);
        }
        run.Click("SkyDay");
        EXPECT_EQ(g.sky(), eng::SkyKind::Day);
        run.Click("SkyNight");
    }
    gametest::GameRun next(dir);
    next.Frames(2);
    EXPECT_EQ(next.engine->graphics().sky(), eng::SkyKind::Night);  // the stored choice at the next start
}

}  // namespace
