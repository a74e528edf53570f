// Setting and finding elements by object name, as scripts and reports do.

#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

// Sets and finds controls by object name and checks that the effects match what a player's own
// input would cause. SetUp builds one canvas with a button, a slider, a group of two toggles and a
// text field; the handlers of the last three append to the shared log. Tests compare that log as a
// whole, so the order and number of handler calls matter as well as the values. The fixture is
// built anew for each test, so the log starts empty.
class ByNameTest : public UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        button = MakeButton("ModeCube", canvas, {200, 600});
        SceneObject label = MakeElement("Label", button->gameObject(), {100, 40}, {200, 80});
        label.AddComponent<Text>()->text = "<b>Cube</b> <color=red>mode</color>";
        slider = MakeElement("Volume", canvas, {640, 360}, {400, 40}).AddComponent<Slider>();
        slider->onValueChanged.AddListener([this](float v) { log.push_back("slider " + std::to_string(v)); });
        group = canvas.AddComponent<ToggleGroup>();
        for (const char* n : {"Low", "High"}) {
            auto t = MakeElement(n, canvas, {n[0] == 'L' ? 100.0f : 300.0f, 100}, {150, 50})
                         .AddComponent<Toggle>();
            t->group = group;
            // n is captured by value: it points at a string literal, which outlives the loop,
            // while the loop variable itself does not.
            t->onValueChanged.AddListener(
                [this, n](bool on) { log.push_back(std::string(n) + (on ? " on" : " off")); });
        }
        // Low starts on without a notification, so the group has a choice to replace and the log
        // stays empty until a test acts.
        engine.Find("Low").GetComponent<Toggle>()->SetIsOnWithoutNotify(true);
        field = MakeElement("PlayerName", canvas, {640, 200}, {300, 50}).AddComponent<InputField>();
        field->placeholder = "Your name";
        field->onValueChanged.AddListener([this](std::string t) { log.push_back("text " + t); });
        field->onEndEdit.AddListener([this](std::string t) { log.push_back("end " + t); });
    }
    SceneObject canvas;
    Ref<Button> button;
    Ref<Slider> slider;
    Ref<ToggleGroup> group;
    Ref<InputField> field;
    std::vector<std::string> log;
};

TEST_F(ByNameTest, SetValueFiresHandlersLikeAPlayer) {
    EXPECT_TRUE(ui.SetValueByName("Volume", "0.25"));
    EXPECT_TRUE(ui.SetValueByName("High", "1"));
    EXPECT_TRUE(ui.SetValueByName("High", "0"));  // the last one on stays on
    EXPECT_TRUE(ui.SetValueByName("PlayerName", "Ada"));
    // Switching High on logs Low going off first. Setting High to 0 returns true yet adds no
    // entry, because the group keeps its last toggle on.
    EXPECT_EQ(log, (std::vector<std::string>{"slider " + std::to_string(0.25f), "Low off", "High on",
                                             "text Ada", "end Ada"}));
    EXPECT_FALSE(field->isFocused);
}

TEST_F(ByNameTest, SetValueRefusesWhatAPlayerCouldNotDo) {
    struct Case {
        const char* name;
        const char* value;
    };
    // An unknown name, two texts that are not whole numbers or decimals ("1,5" must not pass as
    // 1), a toggle value other than 0 or 1, and two elements that hold no value.
    const Case refused[] = {{"Nobody", "1"}, {"Volume", "loud"}, {"Volume", "1,5"},
                            {"High", "2"},   {"ModeCube", "1"},  {"Label", "x"}};
    for (const Case& c : refused)
        EXPECT_FALSE(ui.SetValueByName(c.name, c.value)) << c.name << " " << c.value;
    slider->interactable = false;
    EXPECT_FALSE(ui.SetValueByName("Volume", "1"));
    // Restored first, so that the next refusal can only come from the inactive object.
    slider->interactable = true;
    slider->gameObject().SetActive(false);
    EXPECT_FALSE(ui.SetValueByName("Volume", "1"));
    EXPECT_TRUE(log.empty());
}

TEST_F(ByNameTest, PressablesListNamesStateAndShownText) {
    button->interactable = false;
    auto list = ui.Pressables();
    // The button, slider, two toggles and field count; the label inside the button does not.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].name, "ModeCube");
    EXPECT_FALSE(list[0].interactable);
    // The button's text comes from its child label with the tags stripped.
    EXPECT_EQ(list[0].text, "Cube mode");
    EXPECT_EQ(list[4].name, "PlayerName");
    EXPECT_EQ(list[4].text, "Your name");
    EXPECT_TRUE(ui.FindPressable("Volume"));
    EXPECT_FALSE(ui.FindPressable("Label")) << "a plain label is not pressable";
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(ui.Pressables().empty());
    EXPECT_FALSE(ui.FindPressable("Volume"));
}

TEST_F(ByNameTest, ScriptedClickAtElementCentreGoesThroughThePointer) {
    int clicks = 0;
    button->interactable = true;
    button->onClick.AddListener([&] { ++clicks; });
    bool found = false;
    Vector2 c = ui.ElementCenter("ModeCube", found);
    ASSERT_TRUE(found);
    EXPECT_EQ(c, Screen({200, 600}));
    Click(c);
    EXPECT_EQ(clicks, 1);
    ui.ElementCenter("Missing", found);
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace uitest
