// The per-frame input state: pointer and key edges last one frame, touches move through their
// phases, the first finger drives the primary pointer, joysticks sum their sources and clamp.

#include <gtest/gtest.h>

#include "engine/core/EngineAccess.h"
#include "engine/platform/EngineFactory.h"
#include "engine/platform/InputSystem.h"
#include "support/AppTestSupport.h"

namespace {

using eng::TouchPhase;

class InputSystemTest : public ::testing::Test {
  protected:
    InputSystemTest() {
        eng::AppConfig c;
        c.headless = true;
        c.dataDir = apptest::TempDir().string();
        engine = eng::CreateEngine(c);
        engine->log().SetEcho(false);
        in = eng::EngineAccess::FindSystem<eng::InputSystem>(*engine);
    }
    /// Starts a new frame of input (the edges of the previous one end).
    void NextFrame() { in->BeginFrame(*engine); }
    std::unique_ptr<eng::Engine> engine;
    eng::InputSystem* in = nullptr;
};

TEST_F(InputSystemTest, FactoryInstallsItAsTheEngineInput) {
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(&engine->input(), static_cast<eng::Input*>(in));
    EXPECT_EQ(in->screenSize(), eng::Vector2(1280, 720));
}

TEST_F(InputSystemTest, PointerEdgesLastOneFrame) {
    NextFrame();
    in->FeedButtonDown(0, {5, 6});
    EXPECT_TRUE(in->GetMouseButtonDown(0));
    EXPECT_TRUE(in->GetMouseButton(0));
    EXPECT_FALSE(in->GetMouseButtonUp(0));
    EXPECT_EQ(in->mousePosition(), eng::Vector2(5, 6));
    in->FeedButtonDown(0, {7, 8});  // a second press while held is no new edge
    NextFrame();
    EXPECT_FALSE(in->GetMouseButtonDown(0));
    EXPECT_TRUE(in->GetMouseButton(0));
    EXPECT_EQ(in->mousePosition(), eng::Vector2(7, 8));
    in->FeedButtonUp(0);
    EXPECT_TRUE(in->GetMouseButtonUp(0));
    EXPECT_FALSE(in->GetMouseButton(0));
    NextFrame();
    EXPECT_FALSE(in->GetMouseButtonUp(0));
    in->FeedButtonUp(0);  // release without a press: nothing
    EXPECT_FALSE(in->GetMouseButtonUp(0));
    EXPECT_FALSE(in->GetMouseButtonDown(5));
    EXPECT_FALSE(in->GetMouseButtonDown(-1));
}

TEST_F(InputSystemTest, TouchPhasesAndPrimaryFinger) {
    NextFrame();
    in->FeedTouch(3, TouchPhase::Began, {10, 10});
    ASSERT_EQ(in->touchCount(), 1);
    EXPECT_EQ(in->GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in->GetMouseButtonDown(0));
    NextFrame();
    EXPECT_EQ(in->GetTouch(0).phase, TouchPhase::Stationary);
    in->FeedTouch(3, TouchPhase::Moved, {15, 12});
    EXPECT_EQ(in->GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in->GetTouch(0).deltaPosition, eng::Vector2(5, 2));
    EXPECT_EQ(in->mousePosition(), eng::Vector2(15, 12));
    in->FeedTouch(4, TouchPhase::Began, {100, 100});  // a second finger does not move the pointer
    EXPECT_EQ(in->touchCount(), 2);
    EXPECT_EQ(in->mousePosition(), eng::Vector2(15, 12));
    NextFrame();
    EXPECT_EQ(in->GetTouch(0).deltaPosition, eng::Vector2(0, 0));
    in->FeedTouch(3, TouchPhase::Ended, {15, 12});
    EXPECT_EQ(in->GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in->GetMouseButtonUp(0));
    in->FeedTouch(4, TouchPhase::Moved, {110, 100});
    EXPECT_EQ(in->mousePosition(), eng::Vector2(15, 12));
    NextFrame();
    ASSERT_EQ(in->touchCount(), 1);
    EXPECT_EQ(in->GetTouch(0).fingerId, 4);
    EXPECT_FALSE(in->GetMouseButton(0));
    EXPECT_EQ(in->GetTouch(7).fingerId, 0);       // out of range: a default touch
    in->FeedTouch(9, TouchPhase::Moved, {1, 1});  // a finger that never went down
    EXPECT_EQ(in->touchCount(), 1);
}

TEST_F(InputSystemTest, KeysAndTypedText) {
    NextFrame();
    in->FeedKeyDown("Backspace");
    in->FeedText("h");
    in->FeedText("\xc3\xa9");
    EXPECT_TRUE(in->GetKeyDown("Backspace"));
    EXPECT_TRUE(in->GetKey("Backspace"));
    EXPECT_EQ(in->inputString(), "h\xc3\xa9");
    NextFrame();
    in->FeedKeyDown("Backspace");
    EXPECT_FALSE(in->GetKeyDown("Backspace"));
    EXPECT_TRUE(in->GetKey("Backspace"));
    EXPECT_EQ(in->inputString(), "");
    in->FeedKeyUp("Backspace");
    EXPECT_TRUE(in->GetKeyUp("Backspace"));
    EXPECT_FALSE(in->GetKey("Backspace"));
    NextFrame();
    EXPECT_FALSE(in->GetKeyUp("Backspace"));
}

TEST_F(InputSystemTest, JoysticksSumTheirSourcesAndClamp) {
    NextFrame();
    in->SetJoystick("Movement", {0.5f, 0.5f});
    EXPECT_EQ(in->Joystick("Movement"), eng::Vector2(0.5f, 0.5f));
    in->FeedKeyDown("W");
    in->FeedKeyDown("Right");
    EXPECT_EQ(in->Joystick("Movement"), eng::Vector2(1, 1));
    in->FeedKeyDown("A");  // left and right cancel
    EXPECT_EQ(in->Joystick("Movement"), eng::Vector2(0.5f, 1));
    in->FeedKeyUp("W");
    in->FeedKeyDown("Down");
    EXPECT_EQ(in->Joystick("Movement"), eng::Vector2(0.5f, -0.5f));
    in->FeedDeviceStick("Rotate", {-3, 0.25f});
    in->SetJoystick("Rotate", {0.5f, 0.5f});
    EXPECT_EQ(in->Joystick("Rotate"), eng::Vector2(-1, 0.75f));
    NextFrame();  // device contributions last one frame, set values are held
    EXPECT_EQ(in->Joystick("Rotate"), eng::Vector2(0.5f, 0.5f));
    EXPECT_EQ(in->Joystick("Nothing"), eng::Vector2(0, 0));
}

}  // namespace
