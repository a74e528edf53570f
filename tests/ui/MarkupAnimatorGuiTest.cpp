// Markup parsing, interface animation and the immediate-mode pass.

#include "engine_api/Animator.h"
#include "engine_api/Gui.h"
#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

// Checks markup parsing, panel animation and immediate-mode drawing. Markup cases compare parsed
// runs with ExpectedRun entries: the text left after known tags are taken out, its weight and its
// colour. The animator tests move one panel between two named states, stepping frames to watch its
// position, scale and activity, and who receives a press while it closes. The last test reads back
// the commands that a component issued from OnGUI.
struct ExpectedRun {
    std::string text;
    bool bold;
    Color color;
};

TEST(Markup, ParsesNestedKnownTagsAndKeepsTheRestAsText) {
    // Named green is 128 of 255, not full green, so it differs from the #00ff00 used in the nested
    // case.
    const Color W = Color::White(), R{1, 0, 0, 1}, G{0, 128 / 255.0f, 0, 1}, O{1, 165 / 255.0f, 0, 1};
    struct Case {
        std::string in;
        std::vector<ExpectedRun> runs;
    };
    // A tag counts only when its own closing tag follows in proper nesting; otherwise it stays as
    // text. In the last case </b> arrives while the colour is still open, so it is plain text,
    // </color> then closes the colour, and <b> is left unclosed and literal.
    const Case cases[] = {
        {"plain", {{"plain", false, W}}},
        {"", {}},
        {"a<b>b</b>c", {{"a", false, W}, {"b", true, W}, {"c", false, W}}},
        {"<color=red>r<b>rb</b></color>", {{"r", false, R}, {"rb", true, R}}},
        {"<b><color=green>g</color><color=orange>o</color></b>", {{"g", true, G}, {"o", true, O}}},
        {"<color=#0000ff80>x</color>", {{"x", false, {0, 0, 1, 128 / 255.0f}}}},
        {"<color=red><color=#00ff00>in</color>out</color>", {{"in", false, {0, 1, 0, 1}}, {"out", false, R}}},
        {"<b>open", {{"<b>open", false, W}}},
        {"close</b>", {{"close</b>", false, W}}},
        {"<i>x</i>", {{"<i>x</i>", false, W}}},
        {"<color=purple>x</color>", {{"<color=purple>x</color>", false, W}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", false, W}}},
        {"a < b > c", {{"a < b > c", false, W}}},
        {"<b><color=red>x</b></color>", {{"<b>", false, W}, {"x</b>", false, R}}},
    };
    for (const Case& c : cases) {
        auto runs = ParseMarkup(c.in, W, false);
        // Stops the test here on a mismatch, since the loop below indexes both lists by the parsed
        // size.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.in;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.in;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.in;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.in;
        }
    }
    EXPECT_EQ(StripMarkup("<b>Cube</b> <color=#ff0000>mode</color> <x>"), "Cube mode <x>");
    auto base = ParseMarkup("a<b>b</b>", Color::Black(), true);
    // With a bold base, "a" and "b" have the same weight and colour, so they join into one run.
    ASSERT_EQ(base.size(), 1u) << "base bold merges with explicit bold";
    EXPECT_EQ(base[0].color, Color::Black());
}

class AnimatorTest : public UiTest {
  protected:
    void SetUp() override {
        panel = MakeElement("Panel", MakeCanvas(), {640, 360}, {300, 300});
        anim = panel.AddComponent<Animator>();
        // Target position, scale, duration in seconds, and whether the panel is deactivated on
        // arrival.
        anim->states["Open"] = {{640, 360}, {1, 1, 1}, 0.5f, false};
        anim->states["Closed"] = {{640, -400}, {0.5f, 0.5f, 1}, 0.5f, true};
        // The first state plays when the bool is set to true, the second when it is set to false.
        anim->boolRules["isOpen"] = {"Open", "Closed"};
        Frame();
    }
    Vector2 Pos() const { return panel.GetComponent<RectTransform>()->anchoredPosition; }
    SceneObject panel;
    Ref<Animator> anim;
};

TEST_F(AnimatorTest, UnscaledAnimationRunsWhileTimeIsFrozen) {
    engine.time().SetTimeScale(0);
    anim->SetBool("isOpen", false);
    EXPECT_FALSE(anim->GetBool("isOpen"));
    Frame(10);
    EXPECT_EQ(Pos(), (Vector2{640, 360})) << "game time is frozen";
    anim->useUnscaledTime = true;
    Frame(15);  // a quarter of a second: smoothstep(0.5) is halfway
    // 15 frames are 0.25 s of the 0.5 s duration, and the frozen frames added nothing. Halfway
    // from 360 to -400 is 360 - 380 = -20.
    EXPECT_NEAR(Pos().y, 360 - 380, 1.0f);
    EXPECT_TRUE(panel.activeSelf());
    // 35 unscaled frames in total, past the 30 that the animation needs.
    Frame(20);
    EXPECT_EQ(Pos(), (Vector2{640, -400}));
    EXPECT_EQ(panel.localScale(), (Vector3{0.5f, 0.5f, 1}));
    EXPECT_FALSE(panel.activeSelf()) << "closing state deactivates at its end";
    EXPECT_EQ(anim->currentState(), "Closed");
}

TEST_F(AnimatorTest, SetBoolPicksTheStateAndUnknownStatesAreIgnored) {
    anim->Play("Nope");
    EXPECT_EQ(anim->currentState(), "");
    // Moved off the target first, so that arriving at it shows the animation really ran.
    panel.GetComponent<RectTransform>()->anchoredPosition = {0, 0};
    anim->SetBool("isOpen", true);
    EXPECT_TRUE(anim->GetBool("isOpen"));
    EXPECT_EQ(anim->currentState(), "Open");
    Frame(40);
    EXPECT_EQ(Pos(), (Vector2{640, 360}));
    EXPECT_FLOAT_EQ(anim->progress(), 1);
}

TEST_F(AnimatorTest, APanelOnItsWayOutPassesPressesToWhatIsUnderIt) {
    int inPanel = 0, under = 0;
    // Larger than the panel and on a canvas sorted below it, so it gets the press only when the
    // panel lets it through.
    MakeButton("Under", MakeCanvas("Back", -1), {640, 360}, {600, 600})->onClick.AddListener([&] {
        ++under;
    });
    // The centre of the 300 by 300 panel, which is 640, 360 on the canvas, where the clicks land.
    MakeButton("InPanel", panel, {150, 150})->onClick.AddListener([&] { ++inPanel; });
    Click(Screen({640, 360}));
    EXPECT_EQ(inPanel, 1);

    anim->SetBool("isOpen", false);
    // One frame of 30 moves the panel only about 2.5 units, so the button is still under the
    // pointer and the refusal comes from the closing state, not from distance.
    Frame();
    ASSERT_TRUE(panel.activeSelf()) << "still sliding out";
    Click(Screen({640, 360}));
    EXPECT_EQ(inPanel, 1) << "a closing panel takes no press";
    EXPECT_EQ(under, 1) << "the element under it does";

    // Reversed before the closing animation ends, so the panel was never deactivated.
    anim->SetBool("isOpen", true);
    Click(Screen({640, 360}));
    EXPECT_EQ(inPanel, 2) << "opened again, it takes presses";
    EXPECT_EQ(under, 1);
}

class GuiUser : public ComponentT<GuiUser> {
  public:
    void OnGUI() override {
        engine().gui().Box({10, 10, 200, 40}, "Score");
        GuiStyle s;
        s.fontSize = 30;
        engine().gui().Label({10, 60, 200, 40}, "<b>100</b>", s);
    }
};

TEST_F(UiTest, ImmediateModeCallsAreRecordedPerFrame) {
    SceneObject o = engine.CreateObject("Hud");
    o.AddComponent<GuiUser>();
    // Two frames issue four commands, so finding two proves the list was emptied in between.
    Frame(2);
    const auto& cmds = ui.guiCommands();
    ASSERT_EQ(cmds.size(), 2u) << "cleared every frame";
    EXPECT_EQ(cmds[0].kind, GuiCommand::Kind::Box);
    EXPECT_EQ(cmds[0].text, "Score");
    EXPECT_EQ(cmds[1].kind, GuiCommand::Kind::Label);
    EXPECT_EQ(cmds[1].style.fontSize, 30);
    EXPECT_EQ(cmds[1].rect.y, 60);
    // An inactive object gets no OnGUI call, and the old commands must go even when nothing new is
    // drawn.
    o.SetActive(false);
    Frame();
    EXPECT_TRUE(ui.guiCommands().empty());
}

}  // namespace
}  // namespace uitest
