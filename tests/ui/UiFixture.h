/*
 * Runs the engine and its interface system against input that tests write by hand. Helpers such as
 * Down or TouchMove set the fake input and then run a frame, in which the widgets read it and
 * react. After a frame, press and release flags, keys and typed text are cleared, while a held
 * button and touches carry on. Results come back through widget state, listeners and the joystick
 * values written into the same fake input.
 */
#pragma once
// A headless engine with the interface system and a scriptable input double.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/UiSystem.h"
#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Widgets.h"
#include "support/Fixture.h"

namespace uitest {

using namespace eng;

/// Input whose pointer, touches, keys and typed text the test sets; one-frame flags are cleared by
/// UiTest::Frame.
class FakeInput : public Input {
  public:
    Vector2 screen{1280, 720};
    Vector2 mouse;
    bool held = false, pressedNow = false, releasedNow = false;
    std::vector<Touch> touches;
    std::set<std::string> keysDown;
    std::string typed;
    std::map<std::string, Vector2> sticks;

    bool GetMouseButtonDown(int b) const override { return b == 0 && pressedNow; }
    bool GetMouseButton(int b) const override { return b == 0 && held; }
    bool GetMouseButtonUp(int b) const override { return b == 0 && releasedNow; }
    Vector2 mousePosition() const override { return mouse; }
    int touchCount() const override { return static_cast<int>(touches.size()); }
    Touch GetTouch(int i) const override {
        // An index outside the list gives a default Touch instead of reading past the end.
        return i >= 0 && i < touchCount() ? touches[static_cast<size_t>(i)] : Touch{};
    }
    bool GetKeyDown(const std::string& k) const override { return keysDown.count(k) > 0; }
    // Keys last one frame here, so being held and being just pressed give the same answer.
    bool GetKey(const std::string& k) const override { return keysDown.count(k) > 0; }
    bool GetKeyUp(const std::string&) const override { return false; }
    Vector2 Joystick(const std::string& n) const override {
        auto it = sticks.find(n);
        // A joystick that was never written reads as zero.
        return it == sticks.end() ? Vector2{} : it->second;
    }
    void SetJoystick(const std::string& n, Vector2 v) override { sticks[n] = v; }
    std::string inputString() const override { return typed; }
    Vector2 screenSize() const override { return screen; }
};

class UiTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the input exists before its address is handed
    // over and the engine before InstallUi uses it.
    UiTest() : engine(Options()), ui(InstallUi(engine)) {
        engine.log().SetEcho(false);
        eng::EngineAccess::SetInput(engine, &input);
    }
    static EngineOptions Options() { return testsupport::EngineOptionsFor("ui"); }
    /// Runs one frame, then clears the input flags that last one frame.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine.RunFrame();
            // Cleared inside the loop, so with n above 1 the first frame alone sees the flags.
            input.pressedNow = input.releasedNow = false;
            input.keysDown.clear();
            input.typed.clear();
            for (auto& t : input.touches) t.phase = TouchPhase::Stationary;
        }
    }
    void Down(Vector2 p) {
        input.mouse = p, input.held = true, input.pressedNow = true;
        Frame();
    }
    void Move(Vector2 p) {
        input.mouse = p;
        Frame();
    }
    void Up(Vector2 p) {
        input.mouse = p, input.held = false, input.releasedNow = true;
        Frame();
    }
    // Press and release fall in separate frames, so a click takes two.
    void Click(Vector2 p) { Down(p), Up(p); }
    void TouchDown(int id, Vector2 p) {
        // The id must not be in the list already, because TouchMove and TouchUp act on every entry
        // that has it.
        input.touches.push_back({id, p, {}, TouchPhase::Began});
        Frame();
    }
    void TouchMove(int id, Vector2 p) {
        for (auto& t : input.touches)
            if (t.fingerId == id) t.position = p, t.phase = TouchPhase::Moved;
        Frame();
    }
    void TouchUp(int id) {
        for (auto& t : input.touches)
            if (t.fingerId == id) t.phase = TouchPhase::Ended;
        Frame();
        // Removed after the frame, so the engine sees the Ended phase once. The touch ends at its
        // last position.
        std::erase_if(input.touches, [id](const Touch& t) { return t.fingerId == id; });
    }

    /// A canvas at the default reference resolution (1280x720, match 0.5).
    SceneObject MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        SceneObject c = engine.CreateObject(name);
        c.AddComponent<RectTransform>();
        c.AddComponent<Canvas>()->sortingOrder = order;
        return c;
    }
    /// An element centred on reference point (x, y from the bottom-left) with the given size.
    SceneObject MakeElement(const std::string& name, SceneObject parent, Vector2 center, Vector2 size) {
        SceneObject o = engine.CreateObject(name, parent);
        o.AddComponent<RectTransform>()->Place({0, 0}, {}, size);
        auto rt = o.GetComponent<RectTransform>();
        // With the pivot in the middle, anchoredPosition names the element's centre, measured from
        // the parent's lower-left corner.
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = center;
        return o;
    }
    Ref<Button> MakeButton(const std::string& name, SceneObject parent, Vector2 center,
                           Vector2 size = {200, 80}) {
        SceneObject o = MakeElement(name, parent, center, size);
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }
    /// Screen point of a reference point on a 1280x720 screen (y flipped).
    static Vector2 Screen(Vector2 ref) { return {ref.x, 720 - ref.y}; }

    // Keep this above engine: members are destroyed in reverse order, so the input outlives the
    // engine that was given its address.
    FakeInput input;
    Engine engine;
    UiSystem& ui;
};

}  // namespace uitest
