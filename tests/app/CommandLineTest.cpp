// The command line: every option read, every bad option or value refused with one message and
// status 2, --help documenting every option.

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "support/AppTestSupport.h"

namespace {

using sandbox::ParseCommandLine;

// Checks the command line at two levels: ParseCommandLine is called directly and its options read
// back, while refusals and help go through the binary so that exit status and printed text are
// covered too. One loop appends each kBadArgs entry to an otherwise valid command line, which
// leaves the entry as the only cause of the refusal. The default data directory is tested by
// changing this process's environment and putting it back.
TEST(CommandLine, ReadsEveryOption) {
    // Mixes both ways of giving a value: as the next argument, and joined with "=" as in
    // --fixed-dt=0.01.
    auto r = ParseCommandLine({"--headless", "--scene", "game", "--frames", "12", "--fixed-dt=0.01", "--size",
                               "640x480", "--data-dir", "d", "--seed", "42", "--script", "s.txt", "--report",
                               "-", "--report-objects", "--screenshot", "x.png"},
                              "default");
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& o = r.options;
    EXPECT_TRUE(o.config.headless);
    EXPECT_EQ(o.scene, "game");
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.config.fixedDt, 0.01);
    EXPECT_EQ(o.config.width, 640);
    EXPECT_EQ(o.config.height, 480);
    EXPECT_EQ(o.config.dataDir, "d");
    EXPECT_EQ(o.config.seed, 42u);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.reportPath, "-");
    EXPECT_TRUE(o.config.reportObjects);
    EXPECT_EQ(o.screenshotPath, "x.png");
    EXPECT_FALSE(o.help);

    // With no arguments the data directory is the second parameter, and frames and fixedDt test
    // false to show that they were not given.
    auto d = ParseCommandLine({}, "default");
    ASSERT_TRUE(d.ok());
    EXPECT_FALSE(d.options.config.headless);
    EXPECT_EQ(d.options.config.dataDir, "default");
    EXPECT_EQ(d.options.config.width, 1280);
    EXPECT_EQ(d.options.config.height, 720);
    EXPECT_FALSE(d.options.frames);
    EXPECT_FALSE(d.options.config.fixedDt);
}

// The message is a part of the error line, not the whole of it; for a bad value it is that value
// in quotes.
struct BadArgs {
    const char* args;
    const char* message;
};

// In "0x480" the x separates width and height, so it is a width of zero and not a hexadecimal
// number. "inf" reads as a number but is no usable step.
const BadArgs kBadArgs[] = {
    {"--bogus", "unknown option '--bogus'"},
    {"stray", "unexpected argument 'stray'"},
    {"--frames", "needs a value"},
    {"--frames -3", "'-3'"},
    {"--frames ten", "'ten'"},
    {"--fixed-dt 0", "'0'"},
    {"--fixed-dt abc", "'abc'"},
    {"--fixed-dt inf", "'inf'"},
    {"--size 640", "'640'"},
    {"--size 0x480", "'0x480'"},
    {"--size 640x", "'640x'"},
    {"--seed -1", "'-1'"},
    {"--seed 1.5", "'1.5'"},
    {"--headless=yes", "takes no value"},
    {"--scene", "needs a value"},
    {"--data-dir=", "a directory"},
};

TEST(CommandLine, BadOptionsGiveOneMessageAndStatus2) {
    auto dir = apptest::TempDir();
    for (const BadArgs& bad : kBadArgs) {
        // An entry such as "--frames ten" repeats an option already given correctly, so the later
        // value has to be checked as well.
        auto r = apptest::RunSandbox(dir, std::string("--headless --frames 1 --data-dir data ") + bad.args);
        EXPECT_EQ(r.status, 2) << bad.args;
        EXPECT_EQ(apptest::LineCount(r.err), 1) << bad.args << ": " << r.err;
        EXPECT_NE(r.err.find(bad.message), std::string::npos) << bad.args << ": " << r.err;
        // The refusal must come before anything is created. The directory is shared by all
        // entries, so one that creates it also fails those after it.
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << bad.args;
    }
    auto r = apptest::RunSandbox(dir, "--headless --frames 1 --data-dir data --scene nowhere");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown scene 'nowhere'"), std::string::npos) << r.err;
    r = apptest::RunSandbox(dir, "--headless --frames 1 --data-dir data --scene 99");
    EXPECT_EQ(r.status, 2);
}

TEST(CommandLine, HelpExitsZeroAndDocumentsEveryOption) {
    auto dir = apptest::TempDir();
    auto r = apptest::RunSandbox(dir, "--help");
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--headless", "--scene", "--frames", "--fixed-dt", "--size", "--data-dir",
                            "--seed", "--script", "--report", "--report-objects", "--screenshot", "--help"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
    // The spaces on both sides stop "keydown" from standing in for "key", or "keyup" for "up".
    for (const char* verb : {"down", "move", "up", "touch", "key", "keydown", "keyup", "stick", "click",
                             "set", "screenshot", "report"})
        EXPECT_NE(r.out.find(std::string(" ") + verb + " "), std::string::npos) << verb;
}

TEST(CommandLine, DefaultDataDirFollowsXdg) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv or
    // unsetenv.
    std::string saved = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(sandbox::DefaultDataDir(), "/tmp/xdg-test/sandbox");
    ::unsetenv("XDG_DATA_HOME");
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(sandbox::DefaultDataDir(), std::string(home) + "/.local/share/sandbox");
    }
    // If the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (oldXdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
