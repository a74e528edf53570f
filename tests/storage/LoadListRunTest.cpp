// The load screen through the real binary with 30 saved games: the list is clipped to its panel and
// scrolls by wheel, drag and keys; the last game can be scrolled to and loaded; a game deleted from the
// list (after a confirmation) is gone from the disk and the list.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/GameRunSupport.h"

namespace {

namespace fs = std::filesystem;

// Names of the pressable elements of a report, in interface order.
std::vector<std::string> Pressable(const std::string& report) {
    std::vector<std::string> out;
    size_t at = report.find("\"ui\": [");
    while (at != std::string::npos && (at = report.find("\"name\": \"", at)) != std::string::npos) {
        size_t s = at + 9, e = report.find('"', s);
        out.push_back(report.substr(s, e - s));
        at = e;
    }
    return out;
}

std::vector<std::string> Rows(const std::string& report) {
    std::vector<std::string> rows;
    for (const std::string& n : Pressable(report))
        if (n.rfind("Save", 0) == 0) rows.push_back(n);
    return rows;
}

class LoadList : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = apptest::TempDir();
        gametest::MarkExplanationSeen((dir / "data").string());
        // Game SaveN holds N blocks, so the count after a load tells which game was loaded.
        for (int n = 1; n <= 30; ++n) {
            std::string items;
            for (int i = 0; i < n; ++i)
                items += "<go name=\"CraftRed(Clone)" + std::to_string(i + 1) +
                         "\"><prop name=\"pos\" value=\"" + std::to_string(i % 10) + ",0.5," +
                         std::to_string(i / 10) + "\"/></go>";
            fs::create_directories(dir / "data" / ("Save" + std::to_string(n)));
            apptest::WriteFile(
                dir / "data" / ("Save" + std::to_string(n)) / "level_storage.xml",
                "<config><currentlevel name=\"game\"/><levels><level name=\"game\"><sceneitems>" + items +
                    "</sceneitems></level></levels></config>");
        }
    }
    gametest::GameReport Run(const std::string& script, int frames, const std::string& extra = "") {
        apptest::WriteFile(dir / "script.txt", script);
        auto r = apptest::RunSandbox(dir, "--headless --scene Intro --data-dir data --frames " +
                                              std::to_string(frames) +
                                              " --script script.txt --report report.json " + extra);
        gametest::GameReport rep;
        rep.status = r.status;
        rep.err = r.err;
        rep.text = apptest::ReadFile(dir / "report.json");
        return rep;
    }
    fs::path dir;
};

TEST_F(LoadList, ThirtySavesAreClippedScrolledToTheLastAndLoaded) {
    gametest::GameReport first = Run("", 5);
    ASSERT_EQ(first.status, 0) << first.err;
    std::vector<std::string> shown = Rows(first.text);
    EXPECT_GE(shown.size(), 5u);
    EXPECT_LT(shown.size(), 12u) << "rows below the panel are clipped away";
    EXPECT_NE(first.text.find("\"NewGame\""), std::string::npos);

    // End scrolls to the bottom: the rows shown now end with the last game of the list.
    gametest::GameReport end = Run("3 key End\n", 6);
    std::vector<std::string> atEnd = Rows(end.text);
    ASSERT_FALSE(atEnd.empty());
    EXPECT_EQ(std::set<std::string>(atEnd.begin(), atEnd.end()).count(shown.front()), 0u);
    const std::string last = atEnd.back();

    // The wheel and a drag scroll too, and a drag does not load the row it started on.
    gametest::GameReport wheel = Run("2 move 640 360\n3 wheel -3\n", 6);
    EXPECT_NE(Rows(wheel.text).front(), shown.front());
    gametest::GameReport drag =
        Run("3 down 640 420\n4 move 640 380\n5 move 640 300\n6 move 640 200\n7 up\n", 12);
    EXPECT_NE(drag.text.find("\"scene\": \"Intro\""), std::string::npos) << "the drag pressed nothing";
    EXPECT_NE(Rows(drag.text).front(), shown.front());
    gametest::GameReport back = Run("3 key End\n5 key Home\n", 8);
    EXPECT_EQ(Rows(back.text), shown);

    gametest::GameReport loaded = Run("3 key End\n6 click " + last + "\n", 20);
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_NE(loaded.text.find("\"scene\": \"game\""), std::string::npos);
    EXPECT_EQ(loaded.Static("materialCounter"), std::stoi(last.substr(4))) << last;
}

TEST_F(LoadList, ADeletedSaveIsGoneFromDiskAndListAfterTheConfirmation) {
    gametest::GameReport first = Run("", 5);
    const std::string victim = Rows(first.text).at(1);
    // Asking and saying no keeps it.
    gametest::GameReport kept = Run("3 click Delete " + victim + "\n6 click CancelDelete\n", 9);
    EXPECT_TRUE(fs::exists(dir / "data" / victim / "level_storage.xml"));
    EXPECT_EQ(Rows(kept.text).at(1), victim);
    // Asking and saying yes deletes it.
    gametest::GameReport asked = Run("3 click Delete " + victim + "\n", 6);
    EXPECT_NE(asked.text.find("\"ConfirmDelete\""), std::string::npos) << "the dialog asks first";
    EXPECT_TRUE(fs::exists(dir / "data" / victim));
    gametest::GameReport gone = Run("3 click Delete " + victim + "\n6 click ConfirmDelete\n", 9);
    EXPECT_FALSE(fs::exists(dir / "data" / victim));
    std::vector<std::string> rows = Rows(gone.text);
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).count(victim), 0u);
    EXPECT_NE(gone.text.find("\"scene\": \"Intro\""), std::string::npos);
    int left = 0;
    for (auto& entry : fs::directory_iterator(dir / "data"))
        left += fs::exists(entry.path() / "level_storage.xml");
    EXPECT_EQ(left, 29);
}

}  // namespace
