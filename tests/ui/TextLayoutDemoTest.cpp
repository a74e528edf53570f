// Text placement (wrap, breaks, alignment) with a fixed-width measure, and the demo canvas driven by
// name the way a script does.

#include "content/demo/UiDemo.h"
#include "engine/ui/UiTextLayout.h"
#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

// Every character is 10 px wide, bold ones 12.
float Mono(std::string_view s, bool bold) {
    return static_cast<float>(s.size()) * (bold ? 12.0f : 10.0f);
}

TEST(TextLayout, WrapsWordsBreaksLinesAndAligns) {
    const Color W = Color::White();
    Rect box{100, 50, 100, 60};
    auto placed = LayoutText({{"aaa bbb ccc", false, W}}, box, 20, TextAnchor::UpperLeft, true, Mono);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].text, "aaa bbb ");  // "aaa bbb" is 70 px; "ccc" would pass 100
    EXPECT_EQ(placed[1].text, "ccc");
    EXPECT_EQ(placed[1].position, (Vector2{100, 70}));

    // Centred both ways: the trailing space does not shift the line.
    placed =
        LayoutText({{"ab \n", false, W}, {"cd", true, W}}, box, 20, TextAnchor::MiddleCenter, true, Mono);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].position, (Vector2{140, 60}));
    EXPECT_EQ(placed[1].position, (Vector2{138, 80}));
    EXPECT_TRUE(placed[1].bold);

    // Lower right, no wrap: one long line ending at the right edge.
    placed = LayoutText({{"aaaaaaaaaaaa", false, W}}, box, 20, TextAnchor::LowerRight, false, Mono);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].position, (Vector2{80, 90}));

    // Style changes inside a line keep one piece per style, placed one after another.
    placed = LayoutText(ParseMarkup("a<b>b</b>c", W, false), box, 20, TextAnchor::UpperLeft, true, Mono);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[1].position.x, 110);
    EXPECT_EQ(placed[2].position.x, 122);
}

TEST_F(UiTest, DemoCanvasWorksThroughScriptedPresses) {
    content::BuildUiDemo(engine);
    Frame();
    std::vector<std::string> names;
    for (auto& p : ui.Pressables()) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"DemoButton", "DemoEasy", "DemoNormal", "DemoHard",
                                               "DemoSlider", "DemoName"}));
    bool found = false;
    Click(ui.ElementCenter("DemoButton", found));
    EXPECT_EQ(engine.Find("DemoCounter").GetComponent<Text>()->text, "Clicks: 1");
    Click(ui.ElementCenter("DemoHard", found));
    EXPECT_TRUE(engine.Find("DemoHard").GetComponent<Toggle>()->isOn());
    EXPECT_FALSE(engine.Find("DemoNormal").GetComponent<Toggle>()->isOn());
    EXPECT_TRUE(ui.SetValueByName("DemoSlider", "0.25"));
    EXPECT_EQ(engine.Find("DemoSliderValue").GetComponent<Text>()->text, "25%");
    EXPECT_TRUE(ui.SetValueByName("DemoName", "Ada"));
    EXPECT_EQ(StripMarkup(engine.Find("DemoGreeting").GetComponent<Text>()->text), "Hello, Ada!");

    Vector2 c = ui.ElementCenter("Rotate", found);
    ASSERT_TRUE(found);
    Down(c);
    Move({c.x - 35, c.y});
    EXPECT_NEAR(input.Joystick("Rotate").x, -0.5f, 1e-4f);
    Up({c.x - 35, c.y});
    EXPECT_EQ(input.Joystick("Rotate"), (Vector2{0, 0}));
}

}  // namespace
}  // namespace uitest
