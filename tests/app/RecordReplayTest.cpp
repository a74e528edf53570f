// Session recording and replay through the real binary: a recorded session of building, blasts,
// turrets and saving replays headless to the same state hashes, a windowed recording (frame times
// measured) replays headless too, one changed input is caught at the first checkpoint after it, F9
// records into the data directory, and bad recordings stop before anything runs.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/EngineAccess.h"
#include "engine/platform/EngineFactory.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/RecordingFile.h"
#include "engine/platform/ReplayScreen.h"
#include "engine/platform/ScriptParser.h"
#include "engine/platform/SessionRecorder.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "support/AppTestSupport.h"

namespace {

namespace fs = std::filesystem;
using apptest::ReadFile;
using apptest::RunSandbox;
using apptest::WriteFile;

/// Building (a 5x5 block, three turrets), turret fire, two missiles, a walk and a slot save.
constexpr const char* kSession =
    "2 click ModeCube5_5\n4 down 640 300\n5 up\n10 click ModeTurret\n12 down 300 560\n13 up\n"
    "15 down 520 560\n16 up\n18 down 740 560\n19 up\n24 click FireOn\n30 click ModeMissile\n"
    "34 down 640 330\n35 up\n60 down 560 420\n61 up\n90 stick Movement 0 1\n120 stick Movement 0 0\n"
    "140 click OpenSave\n145 click SaveSlot1\n150 click ConfirmSave\n";

// Returns the 16 lowercase hexadecimal digits of the report's state hash, or empty text when the
// report has no field of exactly that form.
std::string StateHashOf(const std::string& report) {
    std::smatch m;
    return std::regex_search(report, m, std::regex("\"stateHash\": \"([0-9a-f]{16})\"")) ? m[1].str() : "";
}

/// A data directory whose stored settings skip the first-visit explanation (it would cover the scene).
void SeedDataDir(const fs::path& dir) {
    // The directory is made here because the settings must be in place before the app first runs.
    fs::create_directories(dir);
    WriteFile(dir / "settings.txt", "i 10 FIRST\n");
}

TEST(RecordReplay, SessionReplaysToTheSameHashesAndAChangedInputIsCaughtAtItsCheckpoint) {
    auto dir = apptest::TempDir();
    SeedDataDir(dir / "data");
    WriteFile(dir / "session.txt", kSession);
    // The last input is at frame 150, so the run goes on for 30 frames after it. A hash every 20
    // frames gives checkpoints at 20, 40 and so on to 180, nine in all.
    auto rec = RunSandbox(dir,
                          "--headless --scene game --data-dir data --frames 180 --script session.txt "
                          "--record rec.txt --hash-every 20 --report recorded.json");
    ASSERT_EQ(rec.status, 0) << rec.err;
    // Confirming the save is the last input of the script, so this file shows that the clicks
    // still reached the interface at the end.
    ASSERT_TRUE(fs::exists(dir / "data" / "Slot1" / "level_storage.xml")) << "the session saved";
    std::string file = ReadFile(dir / "rec.txt");
    EXPECT_NE(file.find("#! setting i 10 FIRST\n"), std::string::npos)
        << "the stored settings it started from";
    EXPECT_NE(file.find("\n#= 180 "), std::string::npos);

    // Neither scene, frame count nor script is passed: the replay takes them from the recording.
    auto replay = RunSandbox(dir, "--headless --replay rec.txt --report replayed.json");
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_NE(replay.err.find("matches its recording (9 of 9 checkpoints)"), std::string::npos) << replay.err;
    std::string hash = StateHashOf(ReadFile(dir / "recorded.json"));
    // Rules out an empty hash, since two reports without one would compare equal below.
    EXPECT_FALSE(hash.empty());
    EXPECT_EQ(StateHashOf(ReadFile(dir / "replayed.json")), hash);
    EXPECT_FALSE(fs::exists(dir / "Slot1")) << "a replay saves into a data directory of its own";

    // The second missile lands elsewhere: its body differs from the first checkpoint after it.
    std::string changed = file;
    // The leading line break ties the match to the start of a line, so an input at frame 160, say,
    // could not be hit instead.
    size_t at = changed.find("\n60 down 560 420\n");
    ASSERT_NE(at, std::string::npos) << file.substr(0, 2000);
    // 17 is the length of the searched text with both line breaks. Only the x position changes,
    // from 560 to 580; the stored hashes stay as recorded.
    changed.replace(at, 17, "\n60 down 580 420\n");
    WriteFile(dir / "changed.txt", changed);
    auto caught = RunSandbox(dir, "--headless --replay changed.txt");
    // Status 3 means that the replay ran and diverged, unlike 2 for a recording that is refused.
    // The checkpoint at frame 60 already includes the input of frame 60, so the change is caught
    // on the same frame, while those at 20 and 40 still match.
    EXPECT_EQ(caught.status, 3) << caught.err;
    EXPECT_NE(caught.err.find("differs from the recording at frame 60: first differing object: '"),
              std::string::npos)
        << caught.err;
}

TEST(RecordReplay, WindowedRecordingReplaysHeadless) {
    auto dir = apptest::TempDir();
    SeedDataDir(dir / "data");
    // Positions are in pixels of the 320x180 window, a quarter of the default size each way: 640
    // 300 in the first session is 160 75 here.
    WriteFile(dir / "s.txt",
              "2 click ModeCube5_5\n4 down 160 75\n5 up\n10 click ModeMissile\n14 down 160 82\n15 up\n");
    // SDL's offscreen and dummy drivers let the run open a window and a sound device on a machine
    // with neither, so it is a windowed run and not the headless fallback.
    auto rec =
        RunSandbox(dir,
                   "--scene game --size 320x180 --data-dir data --frames 60 --script s.txt --record rec.txt "
                   "--hash-every 20 --report recorded.json",
                   "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(rec.status, 0) << rec.err;
    std::string file = ReadFile(dir / "rec.txt");
    // Measured steps differ from run to run, so the hashes can agree only if the replay uses the
    // recorded times instead of measuring its own.
    ASSERT_NE(file.find("#! frame-time measured\n"), std::string::npos) << "a window measures its frames";
    auto replay = RunSandbox(dir, "--headless --replay rec.txt --report replayed.json");
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(StateHashOf(ReadFile(dir / "replayed.json")), StateHashOf(ReadFile(dir / "recorded.json")));
}

TEST(RecordReplay, F9RecordsFromWhereItWasPressedIntoTheDataDirectory) {
    auto dir = apptest::TempDir();
    SeedDataDir(dir / "data");
    // F9 is pressed at frame 30 to start and at frame 100 to stop, with a building click before
    // the start and one in between.
    WriteFile(dir / "s.txt",
              "2 click ModeCube5_5\n4 down 640 300\n5 up\n30 key F9\n40 down 600 300\n41 up\n100 key F9\n");
    // There is no --record, so the key alone starts the file. The run goes on to frame 130, which
    // shows that the second press ended the recording and not the end of the run.
    auto rec = RunSandbox(
        dir, "--headless --scene game --data-dir data --frames 130 --script s.txt --hash-every 30");
    ASSERT_EQ(rec.status, 0) << rec.err;
    std::string file = ReadFile(dir / "data" / "recording-1.txt");
    EXPECT_NE(file.find("#! from 30\n"), std::string::npos) << file.substr(0, 600);
    EXPECT_NE(file.find("#! end 100\n"), std::string::npos);
    // The block placed at frame 4 is part of the world that frame 30 starts from, so a replay
    // without this input would differ at its first checkpoint.
    EXPECT_NE(file.find("\n4 down 640 300\n"), std::string::npos)
        << "the inputs from the start of the session";
    EXPECT_EQ(file.find("F9"), std::string::npos) << "the recording key is not an input";
    // With a hash every 30 frames, 120 is the next multiple after the stop at 100 and must be
    // absent, while 90 is the last one inside.
    EXPECT_EQ(file.find("\n#= 120 "), std::string::npos);
    EXPECT_NE(file.find("\n#= 90 "), std::string::npos);
    auto replay = RunSandbox(dir, "--headless --replay data/recording-1.txt");
    EXPECT_EQ(replay.status, 0) << replay.err;
    // The three are frames 30, 60 and 90; the stop at 100 adds no checkpoint of its own.
    EXPECT_NE(replay.err.find("(3 of 3 checkpoints)"), std::string::npos) << replay.err;
}

TEST(RecordReplay, ASaveFromBeforeTheSessionTravelsWithTheRecording) {
    auto dir = apptest::TempDir();
    SeedDataDir(dir / "data");
    // Three building blocks (the saveable kind) placed and saved into the first slot.
    WriteFile(
        dir / "save.txt",
        "5 click openProps3\n20 click Craft (1)\n25 click closeProps3\n40 down 640 470\n41 up\n50 down 700 "
        "490\n51 up\n60 down 560 520\n61 up\n70 click OpenSave\n75 click SaveSlot1\n80 click ConfirmSave\n");
    // This first run only makes the save and is not recorded. The second one uses the same data
    // directory, so it finds the slot filled before its recording starts.
    ASSERT_EQ(RunSandbox(dir, "--headless --scene game --data-dir data --frames 90 --script save.txt").status,
              0);
    WriteFile(dir / "load.txt", "5 click OpenLoad\n10 click LoadSlot1\n15 click ConfirmLoad\n");
    auto rec =
        RunSandbox(dir,
                   "--headless --scene game --data-dir data --frames 60 --script load.txt --record rec.txt "
                   "--hash-every 20 --report recorded.json");
    ASSERT_EQ(rec.status, 0) << rec.err;
    // One for each of the three blocks placed by save.txt; load.txt places none, so they can only
    // come from the slot.
    EXPECT_NE(ReadFile(dir / "recorded.json").find("\"materialCounter\": 3,"), std::string::npos)
        << "the saved blocks came back";
    EXPECT_NE(ReadFile(dir / "rec.txt").find("\n#! file Slot1/level_storage.xml "), std::string::npos);
    // The replay is not pointed at the data directory that holds the save, so its load depends on
    // the copy inside the recording.
    auto replay = RunSandbox(dir, "--headless --replay rec.txt --report replayed.json");
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(StateHashOf(ReadFile(dir / "replayed.json")), StateHashOf(ReadFile(dir / "recorded.json")));
}

TEST(RecordReplay, BadRecordingsStopBeforeAnythingRuns) {
    auto dir = apptest::TempDir();
    // A short good recording that the cases below damage, each in one place. Its 40 frames include
    // the checkpoint at 20 that one of them edits.
    auto rec = RunSandbox(
        dir, "--headless --scene game --data-dir data --frames 40 --record rec.txt --hash-every 20");
    ASSERT_EQ(rec.status, 0) << rec.err;
    const std::string good = ReadFile(dir / "rec.txt");
    // Changes the first match in a new copy of the good recording, so the cases do not add up. If
    // the text is not found the test fails and the copy comes back unchanged, because replace
    // would throw on npos.
    auto edit = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    // The cases run from the header (format, scene, seed) through cut, trailing and unknown lines
    // to the embedded files, where a path that climbs out with ".." is refused as a bad value. The
    // last is an ordinary input script, which is valid as such but has no recording header.
    struct Case {
        std::string text, message;
    } cases[] = {
        {edit("#! recorder 1\n", "#! recorder 7\n"), "another version of the recorder (format 7"},
        {edit("#! scene game\n", "#! scene moon\n"),
         "starts in the scene 'moon', which this build does not have"},
        {good.substr(0, good.find("#! end")), "no end line (it was cut off)"},
        {edit("#! end 40\n", "#! end 40\n12 jump\n"), "damaged: text after the end line"},
        {edit("#! from 1\n", "#! from 1\n3 jump 1 2\n"), "damaged: unknown verb 'jump'"},
        {edit("\n#b 20 ", "\n#b 20 xyz "), "damaged:"},
        {edit("#! seed 0\n", "#! seed zero\n"), "damaged: bad value on the 'seed' line"},
        {edit("#! from 1\n", "#! file ../outside.txt 1\n#| x\n#! from 1\n"), "bad value on the 'file' line"},
        {edit("#! from 1\n", "#! file notes.txt 9\n#| x\n#! from 1\n"), "the file notes.txt is not whole"},
        {"3 down 1 2\n", "not a session recording"},
    };
    for (const Case& c : cases) {
        WriteFile(dir / "bad.txt", c.text);
        // Without this, a report left by one case that wrongly ran would also fail the cases after
        // it.
        fs::remove(dir / "out.json");
        auto r = RunSandbox(dir, "--headless --replay bad.txt --report out.json");
        EXPECT_EQ(r.status, 2) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "out.json")) << c.message << ": nothing ran";
    }
}

TEST(RecordReplay, AResizedScreenIsRecordedAndReplayedFromItsFrame) {
    auto dir = apptest::TempDir();
    eng::AppConfig config;
    config.headless = true;
    config.dataDir = (dir / "data").string();
    const std::string path = (dir / "rec.txt").string();
    {
        // This engine lives only in the inner block, so it and its recorder are gone before the
        // file is loaded and a second engine is made on the same data directory.
        auto e = eng::CreateEngine(config);
        eng::SessionRecorder::Options o;
        o.path = path;
        o.startOn = true;
        o.scene = "game";
        // The engine takes ownership of the recorder, which is why it is looked up by type again
        // when it has to be stopped.
        eng::EngineAccess::AddSystem(*e, std::make_unique<eng::SessionRecorder>(*e, o));
        // Frames 1 to 3 run at the default 1280x720. The new size is fed between frames 3 and 4,
        // so frame 4 is the first to see it and the key expected below.
        for (int i = 0; i < 3; ++i) e->RunFrame();
        // What a window does on a resize: the input takes the drawable's size at the frame's start.
        eng::EngineAccess::FindSystem<eng::InputSystem>(*e)->FeedScreenSize({640, 360});
        e->RunFrame();
        // Stopping completes the file; a recording without its end line would be refused by the
        // load below.
        ASSERT_TRUE(eng::EngineAccess::FindSystem<eng::SessionRecorder>(*e)->Stop(*e));
    }
    eng::RecordingLoad load = eng::RecordingFile::Load(path);
    ASSERT_TRUE(load.ok()) << load.error;
    // Only the change is stored, keyed by its frame; the size the session started with is not an
    // entry.
    ASSERT_EQ(load.recording.screenSizes.size(), 1u) << ReadFile(path);
    EXPECT_EQ(load.recording.screenSizes.begin()->first, 4) << "the first frame that ran with the new size";

    auto replay = eng::CreateEngine(config);
    // No size is fed by hand to this engine, so a change can only come from ReplayScreen.
    eng::EngineAccess::AddSystem(*replay, std::make_unique<eng::ReplayScreen>(load.recording.screenSizes));
    for (int i = 0; i < 3; ++i) replay->RunFrame();
    // Three frames in, the size must still be the old one: a change that came early would be as
    // wrong as one that never came.
    EXPECT_EQ(replay->graphics().screenSize().x, 1280);
    replay->RunFrame();
    EXPECT_EQ(replay->graphics().screenSize().x, 640) << "the camera sees the new size";
    EXPECT_EQ(replay->input().screenSize().y, 360) << "and so does the interface";
}

TEST(RecordReplay, TheFileGrowsWhileRecordingSoThatARunThatDiesKeepsIt) {
    auto dir = apptest::TempDir();
    eng::AppConfig config;
    config.headless = true;
    config.dataDir = (dir / "data").string();
    auto e = eng::CreateEngine(config);
    eng::SessionRecorder::Options o;
    o.startOn = true;
    o.scene = "game";
    o.hashEvery = 10;
    auto owned = std::make_unique<eng::SessionRecorder>(*e, o);
    // Taken before the pointer is moved into the engine; it stays valid while the engine holds the
    // recorder, which covers the rest of this test.
    eng::SessionRecorder& recorder = *owned;
    eng::EngineAccess::AddSystem(*e, std::move(owned));
    // No path was set, so the file goes into the data directory under the first number. 25 frames
    // with a hash every 10 pass the checkpoints at 10 and 20 and end between two.
    for (int i = 0; i < 25; ++i) e->RunFrame();
    const fs::path file = dir / "data" / "recording-1.txt";
    // Read while the recorder is still running, so whatever is found here would survive the
    // process dying at this point.
    std::string partial = ReadFile(file);
    EXPECT_NE(partial.find("\n#= 20 "), std::string::npos) << partial;
    // The unfinished text is still refused as a recording, because only Stop adds the end line;
    // what was recorded up to then is in the file all the same.
    auto cut = eng::RecordingFile::Parse(partial, "partial");
    EXPECT_NE(cut.error.find("cut off"), std::string::npos) << cut.error;
    ASSERT_TRUE(recorder.Stop(*e));
    auto whole = eng::RecordingFile::Load(file.string());
    EXPECT_TRUE(whole.ok()) << whole.error;
    // Still two, since frame 25 is no multiple of 10 and stopping adds no checkpoint. The end line
    // keeps the true last frame.
    EXPECT_EQ(whole.recording.checkpoints.size(), 2u);
    EXPECT_EQ(whole.recording.end, 25);
}

TEST(RecordingFile, EventLinesReadBackAsTheSameEvents) {
    using eng::ScriptVerb;
    auto ev = [](ScriptVerb verb, std::string name = {}, eng::Vector2 p = {}, std::string value = {}) {
        eng::ScriptEvent e;
        e.verb = verb;
        e.name = std::move(name);
        e.point = p;
        e.value = std::move(value);
        return e;
    };
    // Touch is the one verb here that also carries a finger id and a phase, which the helper does
    // not fill in.
    eng::ScriptEvent touch = ev(ScriptVerb::Touch, {}, {10.25f, 700});
    touch.touchId = 3;
    touch.phase = eng::TouchPhase::Moved;
    // The values are hard to write as text: floats such as 0.333333343 and 1e-7 that change if too
    // few digits are kept, and names and values with spaces, quotes, # and backslashes that would
    // break a line if not escaped.
    const eng::ScriptEvent events[] = {
        ev(ScriptVerb::PointerDown, {}, {0.1f, 719.99f}),
        ev(ScriptVerb::PointerMove, {}, {-3, 1e-7f}),
        ev(ScriptVerb::PointerUp),
        ev(ScriptVerb::Wheel, {}, {0, -2.5f}),
        touch,
        ev(ScriptVerb::KeyDown, "LeftCtrl"),
        ev(ScriptVerb::KeyUp, "Escape"),
        ev(ScriptVerb::Stick, "Movement", {0.333333343f, -1}),
        ev(ScriptVerb::Pad, "Rotate", {-0.05f, 0.7f}),
        ev(ScriptVerb::Set, "Save Name#2", {}, "my \"best\" # \\ tower"),
        ev(ScriptVerb::Text, "a \"b\" #c\\ d"),
    };
    std::string text;
    // Every event gets frame 17, so the parser must also keep the order of events within one
    // frame; the loop below compares them by position.
    for (const auto& e : events) text += eng::RecordingFile::EventLine(17, e);
    auto parsed = eng::ScriptParser::Parse(text, "lines");
    ASSERT_TRUE(parsed.ok()) << parsed.error << "\n" << text;
    // Must stop the test on a mismatch, because the loop indexes the parsed events by the count of
    // the originals.
    ASSERT_EQ(parsed.events.size(), std::size(events)) << text;
    for (size_t i = 0; i < std::size(events); ++i) {
        const auto &a = events[i], &b = parsed.events[i];
        SCOPED_TRACE(text);
        EXPECT_EQ(b.frame, 17);
        EXPECT_EQ(b.verb, a.verb);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.value, a.value);
        // Compared exactly and not within a tolerance: a position that shifted by a rounding step
        // could lead a replay to a different state hash.
        EXPECT_EQ(b.point.x, a.point.x);
        EXPECT_EQ(b.point.y, a.point.y);
        EXPECT_EQ(b.touchId, a.touchId);
        EXPECT_EQ(b.phase, a.phase);
    }
}

}  // namespace
