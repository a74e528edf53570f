// Pointer interaction: buttons, toggles, sliders, input fields, pointer handlers, joysticks.

#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

// A "Go" button centred on (200, 200) with the default 200 by 80 size, so it spans x 100..300 and
// y 160..240 in reference units. Points such as (600, 600) are clear of it.
class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        button = MakeButton("Go", canvas, {200, 200});
        // The count runs for the whole test, so later expectations are running totals, not clicks
        // since the last step.
        button->onClick.AddListener([this] { ++clicks; });
    }
    SceneObject canvas;
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickFiresOnceOnReleaseInside) {
    Down(Screen({200, 200}));
    EXPECT_EQ(clicks, 0) << "not on press";
    EXPECT_TRUE(button->isPressed);
    // The pointer shifts 10 units each way but stays on the button, so a click does not need press
    // and release at the same point.
    Move(Screen({210, 190}));
    Up(Screen({210, 190}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed);
    Frame(3);
    EXPECT_EQ(clicks, 1) << "no repeat while idle";
}

TEST_F(ButtonTest, NoClickWhenReleasedOutsideOrNotInteractable) {
    Down(Screen({200, 200}));
    Move(Screen({600, 600}));
    EXPECT_FALSE(button->isPressed) << "pressed look only while over the button";
    Up(Screen({600, 600}));
    EXPECT_EQ(clicks, 0) << "released outside";

    // The mirror of the case above: a click needs both ends on the button, so a release at its
    // centre alone counts for nothing.
    Down(Screen({600, 600}));
    Up(Screen({200, 200}));
    EXPECT_EQ(clicks, 0) << "pressed outside, released inside";

    button->interactable = false;
    Click(Screen({200, 200}));
    EXPECT_EQ(clicks, 0) << "not interactable";
    EXPECT_TRUE(ui.IsPointerOverUI(Screen({200, 200}))) << "still blocks the pointer";
}

TEST_F(ButtonTest, ChildGraphicPressesItsButtonAndCoverBlocksIt) {
    // Child positions start at the parent's lower-left corner, so (100, 40) is the middle of the
    // 200 by 80 button and the icon lies right under the click point.
    SceneObject icon = MakeElement("Icon", button->gameObject(), {100, 40}, {20, 20});
    icon.AddComponent<Image>();
    Click(Screen({200, 200}));
    EXPECT_EQ(clicks, 1) << "the icon bubbles to the button";

    // Order 1 beats the first canvas's default 0, and the 400 by 400 cover spans 0..400 both ways,
    // hiding the whole button.
    SceneObject cover = MakeElement("Cover", MakeCanvas("Over", 1), {200, 200}, {400, 400});
    cover.AddComponent<Image>();
    Click(Screen({200, 200}));
    EXPECT_EQ(clicks, 1) << "a panel on a higher canvas takes the press";
}

TEST_F(ButtonTest, HoverFollowsTheMouse) {
    // Move changes the position without pressing, so hover is tracked with no mouse button held.
    Move(Screen({200, 200}));
    EXPECT_TRUE(button->isHovered);
    Move(Screen({600, 600}));
    EXPECT_FALSE(button->isHovered);
}

// The release goes to the object that took the press, wherever the pointer is by then. A press
// that starts elsewhere gives the handlers neither event, so both totals stay at 1.
TEST_F(ButtonTest, PointerHandlersGetDownAndUpAnywhere) {
    auto h = button->gameObject().AddComponent<PointerHandlers>();
    int downs = 0, ups = 0;
    h->onPointerDown.AddListener([&] { ++downs; });
    h->onPointerUp.AddListener([&] { ++ups; });
    Down(Screen({200, 200}));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    Up(Screen({900, 600}));
    EXPECT_EQ(ups, 1) << "up fires where ever the pointer is released";
    Click(Screen({900, 600}));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(ButtonTest, TouchPressesLikeTheMouse) {
    // Finger 3 is the sole touch, at index 0 of the list, so ids and list indexes must not be
    // mixed up.
    TouchDown(3, Screen({200, 200}));
    TouchUp(3);
    EXPECT_EQ(clicks, 1);
}

// Three toggles in one group, 150 wide and centred on x 100, 300 and 500, so 50 units separate
// neighbours. Events record index and direction: "0-" means toggle 0 went off.
class ToggleTest : public UiTest {
  protected:
    void SetUp() override {
        SceneObject canvas = MakeCanvas();
        group = canvas.AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            SceneObject o = MakeElement("T" + std::to_string(i), canvas, {100.0f + 200 * i, 100}, {150, 60});
            auto t = o.AddComponent<Toggle>();
            t->group = group;
            // Toggle 0 starts on, set silently and before its listener exists, so events is empty
            // when a test begins.
            t->SetIsOnWithoutNotify(i == 0);
            t->onValueChanged.AddListener(
                [this, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    Vector2 At(int i) const { return Screen({100.0f + 200 * i, 100}); }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (auto& t : toggles) s.push_back(t->isOn());
        return s;
    }
    Ref<ToggleGroup> group;
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> events;
};

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    Click(At(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The old toggle reports off before the new one reports on; comparing the vectors pins that
    // order as well as the contents.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    events.clear();
    Click(At(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true})) << "clicking the on toggle keeps it on";
    EXPECT_TRUE(events.empty());
    Click(At(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"2-", "1+"}));
    EXPECT_EQ(group->Toggles().size(), 3u);
}

TEST_F(ToggleTest, AllowSwitchOffAndNoGroup) {
    group->allowSwitchOff = true;
    Click(At(0));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // Toggle 1 leaves the group before it is turned on, so turning toggle 2 on, which would switch
    // off a fellow member, leaves it alone.
    toggles[1]->group = {};
    toggles[1]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true})) << "only group members switch off";
}

TEST_F(ToggleTest, CheckMarkShowsOnlyWhileOn) {
    SceneObject mark = MakeElement("Mark", toggles[1]->gameObject(), {75, 30}, {20, 20});
    mark.AddComponent<Image>();
    toggles[1]->graphic = mark;
    // The single hit is the toggle itself, which takes the pointer without having an Image.
    EXPECT_EQ(ui.RaycastAll(At(1)).size(), 1u) << "the hidden mark takes no pointer";
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(ui.RaycastAll(At(1)).size(), 2u);
}

class SliderTest : public UiTest {
  protected:
    void SetUp() override {
        // The 400 unit width covers values 0 to 10, so 40 units of travel change the value by 1.
        SceneObject o = MakeElement("Volume", MakeCanvas(), {640, 360}, {400, 40});  // x 440..840
        slider = o.AddComponent<Slider>();
        slider->minValue = 0, slider->maxValue = 10;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Ref<Slider> slider;
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueFromPointerX) {
    Down(Screen({540, 360}));
    // The press sets the value at once: (540 - 440) / 400 is 0.25 of the bar, and 0.25 * 10 is
    // 2.5.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    Move(Screen({740, 300}));  // dragging off the bar vertically keeps control
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Far past the right end, so the fraction, (2000 - 440) / 400 = 3.9, is held to 1 and the
    // value to 10.
    Move(Screen({2000, 360}));
    EXPECT_FLOAT_EQ(slider->value(), 10);
    Up(Screen({2000, 360}));
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10}));

    // Switching this on at value 10 raises no event, so the fourth entry comes from the first
    // click below, which takes the value from 10 to 3.
    slider->wholeNumbers = true;
    Click(Screen({560, 360}));  // 3.0
    Click(Screen({566, 360}));  // 3.15 rounds to 3: no change, no event
    EXPECT_EQ(values.back(), 3);
    EXPECT_EQ(values.size(), 4u);
}

class InputFieldTest : public UiTest {
  protected:
    void SetUp() override {
        SceneObject canvas = MakeCanvas();
        SceneObject o = MakeElement("Name", canvas, {640, 360}, {400, 60});
        o.AddComponent<Image>();
        field = o.AddComponent<InputField>();
        field->onValueChanged.AddListener([this](std::string t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](std::string t) { ends.push_back(t); });
    }
    Ref<InputField> field;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ClickTypeBackspaceReturn) {
    // Frame clears the typed text, so "ab" is dropped rather than saved for when the field gains
    // focus.
    input.typed = "ab";
    Frame();
    EXPECT_EQ(field->text(), "") << "typing goes nowhere until focused";
    Click(Screen({640, 360}));
    EXPECT_TRUE(field->isFocused);
    // Text that arrives in one frame gives one change event, however many characters it holds. In
    // UTF-8 the second character takes two bytes.
    input.typed = "h\xC3\xA9";  // "hé"
    Frame();
    input.typed = "y";
    Frame();
    input.keysDown = {"Backspace"};
    Frame();
    // Frame emptied keysDown, so the key is set again. This press must remove both bytes of the
    // accented character; removing one would leave broken UTF-8 after the "h".
    input.keysDown = {"Backspace"};
    Frame();
    EXPECT_EQ(field->text(), "h") << "backspace removes whole characters";
    input.keysDown = {"Return"};
    Frame();
    EXPECT_FALSE(field->isFocused);
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9", "h\xC3\xA9y", "h\xC3\xA9", "h"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"h"}));
}

TEST_F(InputFieldTest, ClickingElsewhereEndsEditingAndLimitCuts) {
    field->characterLimit = 3;
    Click(Screen({640, 360}));
    input.typed = "abcdef";
    Frame();
    EXPECT_EQ(field->text(), "abc");
    // Bare canvas to the left of the field, which spans x 440..840. Losing focus this way reports
    // the end of editing just as Return does.
    Click(Screen({100, 100}));
    EXPECT_FALSE(field->isFocused);
    EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
}

// Two joysticks whose full deflection is 60 units from the centre. Their values are read back from
// the input under the object names "Movement" and "Rotate", so renaming the elements breaks the
// tests.
class JoystickTest : public UiTest {
  protected:
    void SetUp() override {
        SceneObject canvas = MakeCanvas();
        move = MakeElement("Movement", canvas, {200, 200}, {240, 240}).AddComponent<JoystickWidget>();
        rotate = MakeElement("Rotate", canvas, {1080, 200}, {240, 240}).AddComponent<JoystickWidget>();
        move->handleRange = 60;
        rotate->handleRange = 60;
    }
    Ref<JoystickWidget> move, rotate;
};

TEST_F(JoystickTest, DeflectionClampsAndReturnsToZero) {
    Down(Screen({200, 200}));
    EXPECT_EQ(input.Joystick("Movement"), (Vector2{0, 0}));
    // 30 units right of centre over a range of 60 gives 0.5.
    Move(Screen({230, 200}));
    EXPECT_NEAR(input.Joystick("Movement").x, 0.5f, 1e-5f);
    Move(Screen({200, 140}));  // down on screen is -y
    EXPECT_NEAR(input.Joystick("Movement").y, -1, 1e-5f);
    Move(Screen({2000, 200}));  // far outside, still captured
    EXPECT_NEAR(input.Joystick("Movement").x, 1, 1e-5f);
    // The offset (300, 300) is scaled to length 1, about (0.707, 0.707). Clamping the axes
    // separately would give (1, 1), whose length is 1.41.
    Move(Screen({500, 500}));
    Vector2 v = input.Joystick("Movement");
    EXPECT_NEAR(v.Magnitude(), 1, 1e-5f) << "diagonals stay inside the unit circle";
    EXPECT_NEAR(v.x, v.y, 1e-5f);
    Up(Screen({500, 500}));
    EXPECT_EQ(input.Joystick("Movement"), (Vector2{0, 0}));
    // Here -1 means that no pointer holds the joystick.
    EXPECT_EQ(move->activePointer, -1);
}

TEST_F(JoystickTest, EachTouchDrivesItsOwnJoystick) {
    TouchDown(0, Screen({200, 200}));
    TouchDown(1, Screen({1080, 200}));
    TouchMove(0, Screen({200, 260}));
    TouchMove(1, Screen({1020, 200}));
    EXPECT_NEAR(input.Joystick("Movement").y, 1, 1e-5f);
    EXPECT_NEAR(input.Joystick("Rotate").x, -1, 1e-5f);
    TouchUp(0);
    EXPECT_EQ(input.Joystick("Movement"), (Vector2{0, 0}));
    EXPECT_NEAR(input.Joystick("Rotate").x, -1, 1e-5f) << "the other touch still holds";
    // A second touch on a held joystick does not steal it.
    TouchDown(2, Screen({1080, 200}));
    EXPECT_NEAR(input.Joystick("Rotate").x, -1, 1e-5f);
    TouchUp(1);
    EXPECT_EQ(input.Joystick("Rotate"), (Vector2{0, 0}));
}

TEST_F(JoystickTest, HidingAHeldJoystickCentresIt) {
    Down(Screen({200, 200}));
    Move(Screen({260, 200}));
    // The mouse is still held and FakeInput keeps the last value written, so x would stay at 1
    // unless the interface writes zero. The next frame gives it the chance.
    move->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(input.Joystick("Movement"), (Vector2{0, 0}));
}

}  // namespace
}  // namespace uitest
