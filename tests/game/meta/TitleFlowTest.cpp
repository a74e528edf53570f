// The title screen through the binary: start counting and the rate button, the exit question, the
// pages the buttons open, and the way into the game behind a loading bar that fills over frames.

#include <gtest/gtest.h>

#include <sstream>

#include "engine_api/Engine.h"
#include "engine_api/PageOpener.h"
#include "support/AppTestSupport.h"
#include "support/GameRunSupport.h"
#include "support/TitleRunSupport.h"

namespace {

using titletest::TitleRun;

bool Shows(const gametest::GameReport& r, const std::string& name) {
    return r.text.find("\"name\": \"" + name + "\"") != std::string::npos;
}

TEST(TitleFlow, StartsAreCountedAndTheTenthShowsTheRateButton) {
    TitleRun first;
    auto r = first.Run("", 3);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Number("STARTCOUNT", "settings"), 1);
    EXPECT_FALSE(Shows(r, "RateButton"));
    EXPECT_TRUE(Shows(r, "StartButton"));

    TitleRun tenth;
    tenth.SetStartCount(9);
    r = tenth.Run("5 click RateButton\n", 8);
    EXPECT_EQ(r.Number("STARTCOUNT", "settings"), 10);
    EXPECT_TRUE(Shows(r, "RateButton"));
    EXPECT_NE(r.text.find("\"openedPages\": \"https://"), std::string::npos) << r.text;
}

TEST(TitleFlow, ExitAsksFirstAndStayingKeepsTheTitle) {
    TitleRun run;
    auto r = run.Run(
        "5 click ExitButton\n6 report asked.json\n8 click ExitNo\n9 report stayed.json\n"
        "12 click ExitButton\n14 click ExitYes\n",
        200);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Shows(run.Read("asked.json"), "ExitYes"));
    EXPECT_TRUE(Shows(run.Read("asked.json"), "ExitNo"));
    EXPECT_FALSE(Shows(run.Read("stayed.json"), "ExitYes"));
    // Quit ends the run long before its last frame.
    EXPECT_LT(r.Number("frame"), 30);
    EXPECT_EQ(r.text.find("\"scene\": \"game\""), std::string::npos);
}

// The game button: the loading bar shows while the game scene is built over many frames, the progress
// reported on the way rises from 0 to 1, and the game scene keeps the title's step and gravity.
TEST(TitleFlow, GameButtonLoadsOverFramesAndKeepsTheTitlesPhysics) {
    TitleRun run;
    std::ostringstream script;
    script << "5 click StartButton\n";
    constexpr int kFirst = 6, kLast = 126, kEvery = 4;
    for (int f = kFirst; f <= kLast; f += kEvery) script << f << " report r" << f << ".json\n";
    auto r = run.Run(script.str(), kLast + 15);
    ASSERT_EQ(r.status, 0) << r.err;
    double last = -1;
    int rising = 0, loadingReports = 0;
    for (int f = kFirst; f <= kLast; f += kEvery) {
        std::ostringstream file;
        file << "r" << f << ".json";
        auto rep = run.Read(file.str());
        double p = rep.Static("loadProgress");
        ASSERT_FALSE(std::isnan(p)) << f;
        if (f == kFirst) {
            EXPECT_LT(p, 0.05) << "the load starts from nothing";
        }
        EXPECT_GE(p, last) << f;
        rising += p > last;
        last = p;
        if (rep.text.find("\"scene\": \"title\"") != std::string::npos) {
            ++loadingReports;
            EXPECT_TRUE(Shows(rep, "LoadingBar")) << f;
            EXPECT_FALSE(Shows(rep, "StartButton")) << "the title's menu steps aside, frame " << f;
            EXPECT_FALSE(Shows(rep, "OpenSetting"))
                << "the game's interface waits for the switch, frame " << f;
            EXPECT_LT(p, 1) << f;
        }
    }
    // Progress rises in many small steps across the reports, not in one jump.
    EXPECT_GE(rising, 8);
    EXPECT_GE(loadingReports, 8);
    EXPECT_EQ(last, 1);
    EXPECT_NE(r.text.find("\"scene\": \"game\""), std::string::npos);
    EXPECT_NEAR(r.Number("fixedDeltaTime"), 0.01, 1e-6);
    EXPECT_NE(r.text.find("\"gravity\": [0, -100, 0]"), std::string::npos) << r.text.substr(0, 400);
}

TEST(PageOpener, RecordsGoodAddressesAndLogsABadOneOnce) {
    eng::Log log;
    eng::PageOpener pages(&log);
    for (const char* bad : {"", "not a url", "javascript:alert(1)", "https://a b", "https://"}) {
        EXPECT_FALSE(pages.Open(bad)) << bad;
        EXPECT_FALSE(pages.Open(bad)) << bad;
    }
    EXPECT_EQ(log.lines().size(), 5u);
    std::vector<std::string> handed;
    pages.SetHandler([&](const std::string& u) {
        handed.push_back(u);
        return true;
    });
    EXPECT_TRUE(pages.Open("https://games.example.org/x?a=1&b=2"));
    EXPECT_TRUE(pages.Open("file:///tmp/pictures"));
    EXPECT_EQ(pages.opened().size(), 2u);
    EXPECT_EQ(handed, pages.opened());
}

}  // namespace
