// Scripted runs in-process: each event is seen by game code during exactly the frame it names,
// presses by name go through the pointer like a player's, and script reports carry their frame.

#include <gtest/gtest.h>

#include "engine/core/EngineAccess.h"
#include "engine/platform/EngineFactory.h"
#include "engine/platform/ScriptParser.h"
#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Ui.h"
#include "support/AppTestSupport.h"

namespace {

/// What game code saw of the input during one frame.
struct Seen {
    // `down` and `up` are true only in the frame of the change, `held` for as long as the button
    // is pressed. In the release frame `up` is true and `held` is already false.
    bool down = false, held = false, up = false;
    eng::Vector2 pointer;
    bool escapeDown = false, escapeHeld = false, escapeUp = false;
    eng::Vector2 movement;
    int touches = 0;
    bool ctrlHeld = false;
};

// Takes one sample per frame in Update, the place where game code reads its input, and files it
// under the frame number.
class InputProbe : public eng::ComponentT<InputProbe> {
  public:
    // Not owned. It points at the fixture's map and is set right after AddComponent, before the
    // first Update writes through it.
    std::map<int64_t, Seen>* out = nullptr;
    void Update() override {
        eng::Input& in = engine().input();
        // The values fill Seen by position, so they must stay in the order of its fields; two
        // swapped bools would still compile.
        Seen s{in.GetMouseButtonDown(0), in.GetMouseButton(0),    in.GetMouseButtonUp(0),
               in.mousePosition(),       in.GetKeyDown("Escape"), in.GetKey("Escape"),
               in.GetKeyUp("Escape"),    in.Joystick("Movement"), in.touchCount(),
               in.GetKey("LeftCtrl")};
        (*out)[engine().time().frameCount()] = s;
    }
};

/// An interface with one pressable element, "Play Button", and a settable "Master Volume".
class FakeUi : public eng::Ui {
  public:
    eng::SceneObject button;
    // Records only accepted calls, so a test can tell a value that arrived from one that was
    // refused.
    std::vector<std::pair<std::string, std::string>> sets;
    bool IsPointerOverUI(eng::Vector2) override { return false; }
    std::vector<eng::SceneObject> RaycastAll(eng::Vector2) override { return {}; }
    eng::Rect ScreenRect(eng::SceneObject o) override {
        // The second test matters while `button` is unset: an empty handle would equal it and be
        // given the rectangle. The centre lies at 100 + 50/2 and 200 + 20/2, that is (125, 210).
        return o == button && o ? eng::Rect{100, 200, 50, 20} : eng::Rect{};
    }
    eng::SceneObject FindPressable(const std::string& name) override {
        return name == "Play Button" ? button : eng::SceneObject{};
    }
    bool SetValueByName(const std::string& name, const std::string& value) override {
        // Returning false is what makes the runner log its "cannot set" warning.
        if (name != "Master Volume") return false;
        sets.emplace_back(name, value);
        return true;
    }
    std::vector<Pressable> Pressables() override { return {}; }
};

class ScriptRunnerTest : public ::testing::Test {
  protected:
    // Parses the script, builds an engine around its events, swaps in the fake interface and runs
    // the frames. Frames count from 1, so Run(script, 7) fills seen[1] to seen[7].
    void Run(const std::string& script, int frames) {
        auto parsed = eng::ScriptParser::Parse(script, "test.txt");
        // On failure this leaves only Run, with `engine` still null, so the calling test goes on
        // to its own checks.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        eng::AppConfig c;
        c.headless = true;
        c.dataDir = dir.string();
        c.script = parsed.events;
        engine = eng::CreateEngine(c);
        engine->log().SetEcho(false);
        // Echo is off, so the lines are collected here, where the tests look for warnings.
        engine->log().AddListener([this](eng::LogLevel, const std::string& l) { logLines.push_back(l); });
        // Done before the first frame, so every scripted click and set reaches the fake.
        eng::EngineAccess::SetUi(*engine, &ui);
        engine->scenes().AddScene("probe", [this](eng::Engine& e) {
            e.CreateObject("Probe").AddComponent<InputProbe>()->out = &seen;
            // The button is created by the scene, so its handle is valid only once LoadNow has run
            // the builder.
            ui.button = e.CreateObject("Play Button");
        });
        engine->scenes().LoadNow(0);
        for (int i = 0; i < frames; ++i) engine->RunFrame();
    }
    std::filesystem::path dir = apptest::TempDir();
    FakeUi ui;  // outlives the engine that points at it
    std::map<int64_t, Seen> seen;
    std::vector<std::string> logLines;
    // Declared last and so destroyed first, while the map, the log lines and the interface that it
    // refers to still exist.
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(ScriptRunnerTest, PointerEventsLandOnTheirFrames) {
    Run("3 down 10 20\n4 move 30 40\n6 up\n", 7);
    EXPECT_FALSE(seen[2].held);
    EXPECT_TRUE(seen[3].down && seen[3].held);
    EXPECT_EQ(seen[3].pointer, eng::Vector2(10, 20));
    // A move changes the position without a new press, so `down` is false while `held` stays true.
    EXPECT_TRUE(!seen[4].down && seen[4].held);
    EXPECT_EQ(seen[4].pointer, eng::Vector2(30, 40));
    // No event names frame 5: the button stays pressed until an `up` arrives.
    EXPECT_TRUE(seen[5].held);
    EXPECT_TRUE(seen[6].up && !seen[6].held);
    EXPECT_FALSE(seen[7].up);
}

TEST_F(ScriptRunnerTest, KeysSticksAndTouches) {
    Run("0 stick Movement 0.25 -0.5\n2 key Escape\n4 keydown Escape\n5 keyup Escape\n"
        "5 touch 1 down 5 5\n6 touch 1 up 5 5\n",
        7);
    EXPECT_EQ(seen[1].movement, eng::Vector2(0.25f, -0.5f));  // frame 0 means the first frame
    EXPECT_EQ(seen[7].movement, eng::Vector2(0.25f, -0.5f));  // held until changed
    // `key` is a whole tap, pressed in its frame and released in the next. `keydown` and `keyup`
    // place the two halves separately, here in frames 4 and 5.
    EXPECT_TRUE(seen[2].escapeDown && seen[2].escapeHeld);
    EXPECT_TRUE(seen[3].escapeUp && !seen[3].escapeHeld);
    EXPECT_TRUE(seen[4].escapeDown);
    EXPECT_TRUE(seen[5].escapeUp);
    EXPECT_EQ(seen[4].touches, 0);
    // The finger lands in the same frame in which the key is released; events of one frame all
    // take effect together.
    EXPECT_EQ(seen[5].touches, 1);
    EXPECT_TRUE(seen[5].down);  // the first finger is the primary pointer
    EXPECT_TRUE(seen[6].up);
    // The lifted finger is no longer counted in the frame after its `up`.
    EXPECT_EQ(seen[7].touches, 0);
}

TEST_F(ScriptRunnerTest, KeyChordsPressTogetherAndUnknownKeysAreNamed) {
    Run("2 key esc\n4 key Ctrl+Escape\n6 key PageUp\n", 7);
    EXPECT_TRUE(seen[2].escapeDown && !seen[2].ctrlHeld);
    // Both keys of the chord go down in one frame and come up together in the next, as the checks
    // for frame 5 show.
    EXPECT_TRUE(seen[4].escapeDown && seen[4].ctrlHeld);
    EXPECT_TRUE(seen[5].escapeUp && !seen[5].ctrlHeld);
    // The unknown key costs a warning with its script line, and the run still goes on to its last
    // frame.
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& l) {
        return l.find("line 3: 'PageUp' is not a key the game reads") != std::string::npos;
    }));
}

TEST_F(ScriptRunnerTest, ClickPressesTheElementCentreForOneFrame) {
    Run("3 click Play Button\n4 click No Such Thing\n5 set Master Volume 0.5\n5 set Nothing 1\n", 6);
    EXPECT_TRUE(seen[3].down);
    EXPECT_EQ(seen[3].pointer, eng::Vector2(125, 210));
    // The release comes by itself one frame later, even though the click due in that frame finds
    // no element.
    EXPECT_TRUE(seen[4].up);
    EXPECT_FALSE(seen[5].down || seen[5].held);
    auto warned = [&](const std::string& what) {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(warned("line 2: no pressable element named 'No Such Thing'"));
    ASSERT_EQ(ui.sets.size(), 1u);
    EXPECT_EQ(ui.sets[0].second, "0.5");
    EXPECT_TRUE(warned("line 4: cannot set 'Nothing' to '1'"));
}

TEST_F(ScriptRunnerTest, ClicksOnConsecutiveFramesEachGetAPressAndARelease) {
    // The second click and a `down` after it wait for a frame with a free pointer; an `up` due with
    // the late press waits too, so the press is held for a frame.
    Run("3 click Play Button\n4 click Play Button\n4 report " + (dir / "r4.json").string() +
            "\n5 down 1 2\n7 up\n",
        9);
    // Each press takes two frames, so the events slide: the first click covers 3 and 4, the
    // second, due at 4, covers 5 and 6, and the `down` due at 5 lands on 7. The `up` due at 7 then
    // moves to 8.
    EXPECT_TRUE(seen[3].down);
    EXPECT_TRUE(seen[4].up && !seen[4].down && !seen[4].held);
    EXPECT_TRUE(seen[5].down && seen[5].held);
    EXPECT_TRUE(seen[6].up && !seen[6].down);
    EXPECT_TRUE(seen[7].down && seen[7].held);
    EXPECT_EQ(seen[7].pointer, eng::Vector2(1, 2));
    EXPECT_TRUE(seen[8].up && !seen[8].held);  // the `up` due with the late press waits for it
    // Only pointer events wait: the report on the line after the delayed click is still written in
    // frame 4.
    EXPECT_NE(apptest::ReadFile(dir / "r4.json").find("\"frame\": 4,"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ScriptReportsCarryTheirFrame) {
    Run("3 report " + (dir / "r3.json").string() + "\n5 report " + (dir / "r5.json").string() + "\n", 6);
    // The comma belongs to the match, so frame 3 cannot be confused with 30. The run goes on to
    // frame 6, so the number shows when the file was written.
    EXPECT_NE(apptest::ReadFile(dir / "r3.json").find("\"frame\": 3,"), std::string::npos);
    EXPECT_NE(apptest::ReadFile(dir / "r5.json").find("\"frame\": 5,"), std::string::npos);
}

}  // namespace
