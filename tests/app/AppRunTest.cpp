// Whole runs of the app: --frames stops at its frame, reports hold every key, and runs with the
// same seed, step and script are byte-identical (through the binary and in-process on a scene
// whose objects consume random numbers and scripted input).

#include <gtest/gtest.h>

#include "app/AppRunner.h"
#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "support/AppTestSupport.h"

namespace {

// Drives the sandbox through RunSandbox and judges it by its exit status, its captured output and
// the files left in the test's directory, against which relative paths in the arguments resolve.
// Scripts are written there before a run, and reports are read back after it and searched as plain
// text instead of being parsed. One test calls RunWithScenes in this process instead, because it
// needs a scene made of Drifter components, and so it passes full paths.
TEST(AppRun, FramesStopsAtFrameN) {
    auto dir = apptest::TempDir();
    for (int n : {0, 1, 7}) {
        // A report path of "-" sends the report to standard output, so it is read from r.out and
        // no file is involved.
        auto r = apptest::RunSandbox(
            dir, "--headless --data-dir data --fixed-dt 0.5 --frames " + std::to_string(n) + " --report -");
        EXPECT_EQ(r.status, 0) << r.err;
        // The comma is part of the match, so frame 1 is not satisfied by 10 or 12.
        EXPECT_NE(r.out.find("\"frame\": " + std::to_string(n) + ","), std::string::npos) << r.out;
        // With a step of 0.5 the time is n / 2: the integer division gives the whole part and an
        // odd n adds ".5", so 0 gives "0,", 1 gives "0.5," and 7 gives "3.5,".
        EXPECT_NE(r.out.find("\"unscaledTime\": " + std::to_string(n / 2) + (n % 2 ? ".5," : ",")),
                  std::string::npos)
            << r.out;
    }
}

TEST(AppRun, ReportHasEveryKey) {
    auto dir = apptest::TempDir();
    auto r =
        apptest::RunSandbox(dir, "--headless --data-dir data --frames 3 --report-objects --report rep.json");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string rep = apptest::ReadFile(dir / "rep.json");
    // The line break and the two-space indent tie each key to the top level of the report; the
    // same word nested deeper does not count.
    for (const char* key :
         {"frame", "time", "unscaledTime", "timeScale", "gravity", "fixedDeltaTime", "scene", "statics",
          "settings", "camera", "countsByTag", "countsByName", "ui", "objects"})
        EXPECT_NE(rep.find(std::string("\n  \"") + key + "\": "), std::string::npos) << key << "\n" << rep;
    EXPECT_NE(rep.find("\"fixedDeltaTime\": "), std::string::npos);
    // No --scene is given, so this also pins the title as the scene a plain run starts in.
    EXPECT_NE(rep.find("\"scene\": \"title\""), std::string::npos) << rep;
    // Wall-clock frame times only on request, so that reports stay identical run to run.
    EXPECT_EQ(rep.find("frameTimes"), std::string::npos);
}

TEST(AppRun, FrameTimesSummariseEveryFrameOnRequest) {
    auto dir = apptest::TempDir();
    auto r =
        apptest::RunSandbox(dir, "--headless --data-dir data --frames 12 --frame-times --report rep.json");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string rep = apptest::ReadFile(dir / "rep.json");
    // Reads the number after a quoted key: the 4 skips two quotes, the colon and the space, and
    // stod stops where the number ends. A missing key gives -1, which fails the checks below
    // instead of throwing.
    auto number = [&](const std::string& key) {
        size_t at = rep.find("\"" + key + "\": ");
        return at == std::string::npos ? -1.0 : std::stod(rep.substr(at + key.size() + 4));
    };
    EXPECT_EQ(number("frames"), 12) << rep;
    double mean = number("meanMs"), p99 = number("p99Ms"), worst = number("worstMs");
    // These are measured times that vary by machine, so only their relations are checked: mean and
    // p99 above zero, neither above the worst.
    EXPECT_GT(mean, 0);
    EXPECT_LE(mean, worst);
    EXPECT_LE(p99, worst);
    EXPECT_GT(p99, 0);
}

TEST(AppRun, SameSeedStepAndScriptGiveIdenticalReports) {
    auto dir = apptest::TempDir();
    apptest::WriteFile(dir / "s.txt",
                       "2 down 640 360\n3 move 600 300\n4 up\n5 click PlayButton\n6 key Escape\n"
                       "7 stick Movement 1 0\n8 report mid.json\n");
    // Each run gets a fresh data directory: the title screen counts starts in the settings.
    std::string args = "--headless --seed 7 --fixed-dt 0.02 --frames 12 --script s.txt --report-objects ";
    auto a = apptest::RunSandbox(dir, args + "--data-dir data_a --report a.json");
    // Must be read before the second run, whose script writes its own mid.json to the same path.
    std::string midA = apptest::ReadFile(dir / "mid.json");
    auto b = apptest::RunSandbox(dir, args + "--data-dir data_b --report b.json");
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    std::string ra = apptest::ReadFile(dir / "a.json");
    // Two missing or empty reports would compare equal, so this has to hold for the next check to
    // mean anything.
    EXPECT_FALSE(ra.empty());
    EXPECT_EQ(ra, apptest::ReadFile(dir / "b.json"));
    // Shows that the scripted report was written during the run, at the frame its script line
    // names, and not at frame 12.
    EXPECT_NE(midA.find("\"frame\": 8,"), std::string::npos);
    EXPECT_EQ(midA, apptest::ReadFile(dir / "mid.json"));
}

/// Drifts by a random step plus the "Movement" joystick every frame.
class Drifter : public eng::ComponentT<Drifter> {
  public:
    // The position mixes the engine's random stream with the joystick, so it differs between runs
    // if either one is not reproduced. The joystick's y goes to the world's z, which leaves the
    // height to the random part alone.
    void Update() override {
        eng::Vector2 m = engine().input().Joystick("Movement");
        eng::Vector3 step = engine().random().insideUnitSphere() + eng::Vector3{m.x, 0, m.y};
        transform().SetPosition(transform().position() + step * engine().time().deltaTime());
    }
};

void DriftScenes(eng::Engine& e) {
    e.scenes().AddScene("drift", [](eng::Engine& en) {
        // All three objects draw from one random stream, so a change in their update order would
        // also show in their positions.
        for (int i = 0; i < 3; ++i) en.CreateObject("Drifter" + std::to_string(i)).AddComponent<Drifter>();
    });
}

TEST(AppRun, InProcessRunsAreDeterministicAndSeedMatters) {
    auto dir = apptest::TempDir();
    apptest::WriteFile(dir / "s.txt", "3 stick Movement 0.5 1\n10 keydown D\n");
    // The runs share one script and one data directory; only the seed and the report path differ.
    auto run = [&](const std::string& seed, const std::string& out) {
        std::vector<std::string> args{"--headless",
                                      "--data-dir",
                                      (dir / "data").string(),
                                      "--seed",
                                      seed,
                                      "--fixed-dt",
                                      "0.01",
                                      "--frames",
                                      "20",
                                      "--script",
                                      (dir / "s.txt").string(),
                                      "--report-objects",
                                      "--report",
                                      (dir / out).string()};
        EXPECT_EQ(sandbox::RunWithScenes(args, DriftScenes), 0);
        return apptest::ReadFile(dir / out);
    };
    std::string a = run("3", "a.json"), b = run("3", "b.json"), c = run("4", "c.json");
    // Proves that the drift scene ran and that its objects are in the report; without them the
    // comparisons below would say little.
    EXPECT_NE(a.find("\"name\": \"Drifter2\""), std::string::npos) << a;
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace

namespace {

TEST(AppRun, WindowThatCannotOpenFallsBackToHeadless) {
    auto dir = apptest::TempDir();
    // The video driver is forced to one that does not exist, so no window can open.
    auto r =
        apptest::RunSandbox(dir, "--frames 2 --data-dir data --report rep.json", "SDL_VIDEODRIVER=none-such");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("sandbox: cannot open a window; running headless"), std::string::npos) << r.err;
    std::string rep = apptest::ReadFile(dir / "rep.json");
    EXPECT_NE(rep.find("\"frame\": 2,"), std::string::npos) << rep;
    // Neither --headless nor --fixed-dt was given, so the 1/60 step comes from the fallback
    // itself.
    EXPECT_NE(rep.find("\"unscaledTime\": 0.03333333333333333,"), std::string::npos) << rep;  // 2 x 1/60
}

TEST(AppRun, OutputsThatCannotBeWrittenEndWithStatusOne) {
    // A run whose report or picture did not reach its file must not read as a success.
    auto dir = apptest::TempDir();
    struct Case {
        std::string args;
        int status;
        std::string said;
    };
    // The first case is the control, a picture that can be written. The others aim at a directory
    // that does not exist, once each for the final screenshot, a scripted one, the final report
    // and a scripted one.
    for (const Case& c : std::vector<Case>{
             {"--screenshot shot.png", 0, ""},
             {"--screenshot no-such-dir/shot.png", 1, "1 screenshot could not be written"},
             {"--script s.txt", 1, "1 screenshot could not be written"},
             {"--headless --report no-such-dir/rep.json", 1, "cannot write the report"},
             {"--headless --script r.txt", 1, "1 script report could not be written"},
         }) {
        // Both scripts ask for their output at frame 1 of 2, so the failure happens mid-run and
        // must still reach the exit status.
        apptest::WriteFile(dir / "s.txt", "1 screenshot no-such-dir/early.png\n");
        apptest::WriteFile(dir / "r.txt", "1 report no-such-dir/early.json\n");
        auto r = apptest::RunSandbox(dir, "--frames 2 --size 64x48 --data-dir data " + c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.args << "\n" << r.err;
    }
    // The picture of the first case; status 0 alone would not show that it reached the disk.
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
}

TEST(AppRun, ScriptedF12SavesNumberedScreenshotsIntoTheDataDirectory) {
    auto dir = apptest::TempDir();
    // The key is spelled in both cases on purpose: F12 and f12 must each take a picture, and the
    // second gets the next number.
    apptest::WriteFile(dir / "s.txt", "2 key F12\n4 key f12\n");
    auto r = apptest::RunSandbox(dir, "--frames 6 --size 64x48 --data-dir data --script s.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "screenshot-1.png")) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "screenshot-2.png"));
}

}  // namespace
