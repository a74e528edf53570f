// Script files: every verb read into events, and every kind of malformed line rejected with its
// file and line, also through the real binary (which must then touch nothing).

#include <gtest/gtest.h>

#include "engine/platform/KeyNames.h"
#include "engine/platform/ScriptParser.h"
#include "support/AppTestSupport.h"

namespace {

using eng::ScriptParser;
using eng::ScriptVerb;

// Each line reads as a frame, a verb and its arguments. The text has 16 lines, and without the
// comment and the blank one 14 events remain.
TEST(ScriptParser, ReadsEveryVerb) {
    auto r = ScriptParser::Parse(
        "# a comment line\n"
        "\n"
        "1 down 10 20.5\n"
        "2 move 11 21   # trailing comment\n"
        "3 up\n"
        "4 touch 2 down 5 6\r\n"
        "4 touch 2 move 7 8\n"
        "5 touch 2 up 7 8\n"
        "6 key Escape\n"
        "7 keydown W\n"
        "8 keyup W\n"
        "9 stick Movement -0.5 1\n"
        "10 click  Mode Cube Button  \n"
        "11 set Master Volume 0.25\n"
        "12 screenshot shot.png\n"
        "0 report out.json\n",
        "s.txt");
    ASSERT_TRUE(r.ok()) << r.error;
    // The count is asserted before the indexing below, which would otherwise read past the end of
    // a shorter list.
    ASSERT_EQ(r.events.size(), 14u);
    const auto& e = r.events;
    EXPECT_EQ(e[0].verb, ScriptVerb::PointerDown);
    EXPECT_EQ(e[0].point.y, 20.5f);
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].verb, ScriptVerb::PointerMove);
    EXPECT_EQ(e[2].verb, ScriptVerb::PointerUp);
    EXPECT_EQ(e[3].verb, ScriptVerb::Touch);
    // The first number is the frame and the second the finger. This line ends in \r\n, and the \r
    // must be dropped or the last coordinate would not read as a number.
    EXPECT_EQ(e[3].touchId, 2);
    EXPECT_EQ(e[3].phase, eng::TouchPhase::Began);
    EXPECT_EQ(e[4].phase, eng::TouchPhase::Moved);
    EXPECT_EQ(e[5].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(e[6].verb, ScriptVerb::Key);
    EXPECT_EQ(e[6].name, "Escape");
    EXPECT_EQ(e[7].verb, ScriptVerb::KeyDown);
    EXPECT_EQ(e[8].verb, ScriptVerb::KeyUp);
    EXPECT_EQ(e[9].verb, ScriptVerb::Stick);
    EXPECT_EQ(e[9].name, "Movement");
    EXPECT_EQ(e[9].point.x, -0.5f);
    EXPECT_EQ(e[10].verb, ScriptVerb::Click);
    EXPECT_EQ(e[10].name, "Mode Cube Button");  // inner spaces kept, outer ones trimmed
    EXPECT_EQ(e[11].verb, ScriptVerb::Set);
    // The name may contain blanks: the last word is the value and all words between the verb and
    // it form the name.
    EXPECT_EQ(e[11].name, "Master Volume");
    // The value stays text, since a field may take words as well as numbers.
    EXPECT_EQ(e[11].value, "0.25");
    EXPECT_EQ(e[12].verb, ScriptVerb::Screenshot);
    EXPECT_EQ(e[12].name, "shot.png");
    EXPECT_EQ(e[13].verb, ScriptVerb::Report);
    // This event has the lowest frame but stays last: the parser keeps the order of the file and
    // does not sort by frame.
    EXPECT_EQ(e[13].frame, 0);
}

struct BadLine {
    const char* line;
    const char* message;  ///< part of the expected message
};

// Shared by the in-process test and the one that runs the binary, so a new row is checked both
// ways. Frames must be whole and not negative, extra words are refused as firmly as missing ones,
// and "nan" does not pass as a number.
const BadLine kBadLines[] = {
    {"5 jump", "unknown verb 'jump'"},
    {"x down 1 2", "frame 'x'"},
    {"-1 up", "frame '-1'"},
    {"1.5 up", "frame '1.5'"},
    {"7", "missing verb"},
    {"1 down 10", "needs X Y"},
    {"1 down 10 y", "'y' is not a number"},
    {"1 move 1 2 3", "extra '3'"},
    {"1 up now", "extra 'now'"},
    {"1 touch a down 1 2", "id 'a'"},
    {"1 touch 0 tap 1 2", "phase 'tap'"},
    {"1 touch 0 down 1", "needs"},
    {"1 key", "needs a key NAME"},
    {"1 keydown", "needs a key NAME"},
    {"1 keyup A B", "extra 'B'"},
    {"1 stick Movement 1", "needs NAME X Y"},
    {"1 stick Movement 1 nan", "'nan' is not a number"},
    {"1 click", "needs an element NAME"},
    {"1 set Volume", "needs NAME VALUE"},
    {"1 screenshot", "needs a FILE"},
    {"1 report", "needs a FILE"},
    {"1 set Field \"open", "quote is not closed"},
    {"1 set Field \"a\"\"b\"", "not one quoted text"},
};

TEST(ScriptParser, KeyNamesInAnyCaseAliasesAndChordsBecomeTheGameNames) {
    struct Case {
        const char* written;
        const char* name;  // empty: not a key the game reads
    };
    // Case is ignored and short forms map to one name. In a chord each part is converted, so
    // "Ctrl+z" gives "LeftCtrl+Z", while "Ctrl+" lacks its key and gives an empty name, like F13.
    for (Case c : {Case{"Escape", "Escape"},
                   {"esc", "Escape"},
                   {"r", "R"},
                   {"f9", "F9"},
                   {"F12", "F12"},
                   {"F13", ""},
                   {"ctrl", "LeftCtrl"},
                   {"RightCtrl", "RightCtrl"},
                   {"enter", "Return"},
                   {"SPACE", "Space"},
                   {"Ctrl+z", "LeftCtrl+Z"},
                   {"Ctrl+", ""},
                   {"PageUp", ""}}) {
        EXPECT_EQ(eng::CanonicalKeyName(c.written), c.name) << c.written;
    }
    auto r = ScriptParser::Parse("1 key esc\n2 keydown ctrl+y\n3 keyup PageUp\n", "t.txt");
    // PageUp has no canonical name, yet the script is accepted: an unknown key is not a syntax
    // error.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.events[0].name, "Escape");
    // A chord stays one event whose name joins the converted parts.
    EXPECT_EQ(r.events[1].name, "LeftCtrl+Y");
    EXPECT_EQ(r.events[2].name, "PageUp");  // kept as written; the runner warns
}

TEST(ScriptParser, RejectsMalformedLinesNamingFileAndLine) {
    for (const BadLine& bad : kBadLines) {
        // The bad line is the third, after a comment and a good line, and another good line
        // follows it.
        std::string text = "# header\n1 up\n" + std::string(bad.line) + "\n4 up\n";
        auto r = ScriptParser::Parse(text, "run.txt");
        EXPECT_FALSE(r.ok()) << bad.line;
        EXPECT_TRUE(r.events.empty()) << bad.line;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(r.error.rfind("run.txt:3: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(bad.message), std::string::npos) << bad.line << " -> " << r.error;
    }
}

struct QuotedSet {
    const char* line;
    const char* name;
    const char* value;
};

// Quoted values keep blanks and "#"; \" and \\ are a quote and a backslash; "#" starts a comment
// only at the start of a line or after a blank outside quotes.
TEST(ScriptParser, SetTakesQuotedValuesAndHashesOutsideComments) {
    // Outside quotes a backslash is an ordinary character, as c:\dir shows. An empty pair of
    // quotes is a valid empty value, while `1 set Volume` in kBadLines fails for having no value.
    const QuotedSet cases[] = {
        {"1 set SaveNameField \"my save\"", "SaveNameField", "my save"},
        {"1 set SaveNameField \"a # b\"  # comment", "SaveNameField", "a # b"},
        {"1 set Name Field \"say \\\"hi\\\" \\\\ end\"", "Name Field", "say \"hi\" \\ end"},
        {"1 set Field \"\"", "Field", ""},
        {"1 set Field c:\\dir", "Field", "c:\\dir"},
        {"1 set Field Save#2", "Field", "Save#2"},
        {"1 set Field#1 0.5 #note", "Field#1", "0.5"},
    };
    for (const QuotedSet& c : cases) {
        auto r = ScriptParser::Parse(std::string(c.line) + "\n", "q.txt");
        ASSERT_TRUE(r.ok()) << c.line << " -> " << r.error;
        ASSERT_EQ(r.events.size(), 1u) << c.line;
        EXPECT_EQ(r.events[0].verb, ScriptVerb::Set);
        EXPECT_EQ(r.events[0].name, c.name) << c.line;
        EXPECT_EQ(r.events[0].value, c.value) << c.line;
    }
    // The blank before "#7" makes it a comment and leaves "Craft", while "Button#2" stays whole.
    // The third line is a comment from its first character, so two events remain.
    auto click = ScriptParser::Parse("2 click Craft #7\n3 click Button#2\n#4 up\n", "q.txt");
    ASSERT_TRUE(click.ok()) << click.error;
    ASSERT_EQ(click.events.size(), 2u);
    EXPECT_EQ(click.events[0].name, "Craft");
    EXPECT_EQ(click.events[1].name, "Button#2");
}

// Through the binary: a name with a blank and a "#" typed into the free-name save panel is saved.
TEST(ScriptParser, BinaryTypesQuotedNameIntoSaveField) {
    auto dir = apptest::TempDir();
    // The order matters: the panel and its name field are opened before the text is set, and the
    // save click comes last. The run of 30 frames goes on past that click at 22.
    apptest::WriteFile(dir / "s.txt",
                       "2 click OpenSave\n"
                       "4 click OpenSaveName\n"
                       "20 set SaveNameField \"my # save\"  # typed with a blank and a hash\n"
                       "22 click SaveNameButton\n");
    auto r = apptest::RunSandbox(dir, "--headless --scene game --frames 30 --data-dir data --script s.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    // The directory carries the exact name, so neither the quotes nor the trailing comment reached
    // the field.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "my # save" / "level_storage.xml")) << r.err;
}

TEST(ScriptParser, UnreadableFileIsNamed) {
    auto dir = apptest::TempDir();
    // The second path is a directory, which some platforms let a program open and then fail to
    // read, so it needs its own case beside the missing file.
    for (auto path : {dir / "missing.txt", dir}) {
        auto r = ScriptParser::ParseFile(path.string());
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(path.string()), std::string::npos) << r.error;
    }
    // An empty file is a valid script without events and must not be mistaken for an unreadable
    // one.
    apptest::WriteFile(dir / "empty.txt", "");
    EXPECT_TRUE(ScriptParser::ParseFile((dir / "empty.txt").string()).ok());
}

TEST(ScriptParser, BinaryRejectsBadScriptsWithStatus2AndTouchesNothing) {
    auto dir = apptest::TempDir();
    for (const BadLine& bad : kBadLines) {
        // Here the bad line is the second, hence the "bad.txt:2: " prefix below, with the file
        // named as on the command line.
        apptest::WriteFile(dir / "bad.txt", "1 up\n" + std::string(bad.line) + "\n");
        auto r = apptest::RunSandbox(
            dir, "--headless --frames 5 --data-dir data --report rep.json --script bad.txt");
        EXPECT_EQ(r.status, 2) << bad.line;
        // One line in all: the first error ends the start-up and nothing else is printed after it.
        EXPECT_EQ(apptest::LineCount(r.err), 1) << r.err;
        EXPECT_EQ(r.err.rfind("bad.txt:2: ", 0), 0u) << r.err;
        EXPECT_TRUE(r.out.empty());
        // The script has to be checked before the data directory is created or a report is
        // written. All cases share `dir`, so anything left by one would also show in those after
        // it.
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << bad.line;
        EXPECT_FALSE(std::filesystem::exists(dir / "rep.json")) << bad.line;
    }
    // A script that cannot be read ends the same way as a malformed one: status 2, and no data
    // directory.
    auto r = apptest::RunSandbox(dir, "--headless --data-dir data --script nowhere.txt");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("nowhere.txt"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

}  // namespace
