// Sharing through the binary on an offscreen window: the shared picture holds the scene without any
// interface, and a picture that cannot be written brings the interface back and posts nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "support/AppTestSupport.h"
#include "support/GameRunSupport.h"
#include "support/PngImage.h"

namespace sharetest {

using Png = testsupport::PngImage;
using testsupport::LoadPng;

struct ShareRun {
    std::filesystem::path dir = apptest::TempDir();
    std::filesystem::path data = dir / "data";

    ShareRun() { gametest::MarkExplanationSeen(data.string()); }

    /// The game scene on an offscreen window at 640x360 and 20 frames per second: the share button is
    /// pressed at frame 3 (and fires on its release at frame 4, when the whole frame is captured too).
    gametest::GameReport Run(const std::string& button) {
        apptest::WriteFile(dir / "script.txt", "3 click " + button + "\n4 screenshot frame.png\n");
        auto r =
            apptest::RunSandbox(dir,
                                "--scene game --size 640x360 --fixed-dt 0.05 --data-dir data --frames 32 "
                                "--script script.txt --report report.json",
                                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
        gametest::GameReport rep;
        rep.status = r.status;
        rep.err = r.err;
        rep.text = apptest::ReadFile(dir / "report.json");
        return rep;
    }
};

bool Shows(const gametest::GameReport& r, const std::string& name) {
    return r.text.find("\"name\": \"" + name + "\"") != std::string::npos;
}

TEST(Share, ThePostedPictureHoldsTheSceneWithoutAnyInterface) {
    ShareRun run;
    auto r = run.Run("ShareTwitter");
    ASSERT_EQ(r.status, 0) << r.err;
    Png frame = LoadPng(run.dir / "frame.png");
    if (frame.width == 0) GTEST_SKIP() << "no GL context for an offscreen window";
    Png shared = LoadPng(run.data / "Screenshot.png");
    ASSERT_EQ(shared.width, frame.width);
    ASSERT_EQ(shared.height, frame.height);
    EXPECT_EQ(r.Static("sharePosts"), 1);

    // The captured frame still shows the button that brings the interface back (top right); the shared
    // picture is that same frame with nothing drawn over the scene.
    int differing = 0, outsideCorner = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            size_t i = (static_cast<size_t>(y) * frame.width + x) * 4;
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(frame.rgba[i + c] - shared.rgba[i + c]));
            if (d <= 3) continue;
            ++differing;
            if (x < frame.width * 3 / 4 || y > frame.height / 6) ++outsideCorner;
        }
    EXPECT_GT(differing, 400);
    EXPECT_EQ(outsideCorner, 0);
    // The interface is back after the capture.
    EXPECT_TRUE(Shows(r, "ShareTwitter"));
    EXPECT_FALSE(Shows(r, "AppearCanvas"));
}

TEST(Share, APictureThatCannotBeWrittenBringsTheInterfaceBackAndPostsNothing) {
    ShareRun run;
    // Read-only for a normal user; the directory in the picture's place stops a superuser's write too.
    std::filesystem::create_directories(run.data / "Screenshot.png");
    ::chmod(run.data.c_str(), 0555);
    auto r = run.Run("ShareFacebook");
    ::chmod(run.data.c_str(), 0755);
    ASSERT_EQ(r.status, 0) << r.err;
    if (LoadPng(run.dir / "frame.png").width == 0) GTEST_SKIP() << "no GL context for an offscreen window";
    EXPECT_EQ(r.Static("sharePosts"), 0);
    EXPECT_NE(r.err.find("nothing posted"), std::string::npos) << r.err;
    // The player is told.
    EXPECT_EQ(r.CountByName("ShareToast"), 1);
    EXPECT_TRUE(Shows(r, "ShareFacebook"));
    EXPECT_FALSE(Shows(r, "AppearCanvas"));
}

}  // namespace sharetest
