// The window's input path: SDL events (pushed into SDL's queue on the dummy video driver) become the
// same input state scripts produce, plus the desktop keys and window close.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/EngineAccess.h"
#include "engine/core/NullSystems.h"
#include "engine/platform/DesktopKeys.h"
#include "engine/platform/InputSystem.h"
#include "engine_api/Engine.h"
#include "support/AppTestSupport.h"

namespace {

class RecordingGraphics : public eng::NullGraphics {
  public:
    std::vector<std::string> shots;
    bool full = false;
    void RequestScreenshot(const std::string& path) override { shots.push_back(path); }
    bool fullscreen() const override { return full; }
    void SetFullscreen(bool on) override { full = on; }
};

class SdlInputTest : public ::testing::Test {
  protected:
    // The driver variable has to be set before the video subsystem starts, because SDL picks its
    // video driver at that moment.
    static void SetUpTestSuite() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    // Engine systems are wired by hand here. The raw input pointer is taken before the unique_ptr
    // is moved into the engine, since the local is empty afterwards.
    SdlInputTest() : engine(Options()) {
        engine.log().SetEcho(false);
        auto in = std::make_unique<eng::InputSystem>(eng::Vector2{800, 600});
        input = in.get();
        eng::EngineAccess::SetInput(engine, input);
        eng::EngineAccess::SetGraphics(engine, &graphics);
        eng::EngineAccess::AddSystem(engine, std::move(in));
        eng::EngineAccess::AddSystem(engine, std::make_unique<eng::DesktopKeys>());
        // SDL's event queue is shared by the whole process. Pumping first brings pending events
        // into the queue, and the flush then drops them, so a test's first Frame sees just what
        // that test pushed.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // Runs while the engine member is being initialised, so it may read only members declared
    // above the engine, such as dir.
    eng::EngineOptions Options() {
        eng::EngineOptions o;
        o.headless = false;
        o.dataDir = dir.string();
        return o;
    }
    // SDL_PushEvent copies the event, so a local is enough, and it returns 1 when the event was
    // queued. A failed ASSERT leaves this helper but not the calling test.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x, e.button.y = y;
        e.button.which = which;
        Push(e);
    }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        Push(e);
    }
    static void Motion(int x, int y, int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y, e.motion.xrel = dx, e.motion.yrel = dy;
        Push(e);
    }
    void Frame() { engine.RunFrame(); }
    // Must stay above the engine: members are initialised in declaration order and Options reads
    // this path.
    std::filesystem::path dir = apptest::TempDir();
    RecordingGraphics graphics;  // outlives the engine
    eng::Engine engine;
    // Borrowed pointer; the engine holds the system after AddSystem.
    eng::InputSystem* input = nullptr;
};

TEST_F(SdlInputTest, MouseButtonsAndFingersDriveThePointer) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    // If this copy were taken as a real click, the position checked below would be (99, 99)
    // instead of (10, 20).
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 99, 99, SDL_TOUCH_MOUSEID);  // SDL's copy of a finger
    Frame();
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_EQ(input->mousePosition(), eng::Vector2(10, 20));
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 22);
    Frame();
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    EXPECT_EQ(input->mousePosition(), eng::Vector2(12, 22));

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 5;
    // SDL gives finger positions as fractions of the window: 0.5 * 800 = 400 and 0.25 * 600 = 150.
    f.tfinger.x = 0.5f, f.tfinger.y = 0.25f;
    Push(f);
    Frame();
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).position, eng::Vector2(400, 150));  // normalised to the screen size
    // The finger also reads as a press of mouse button 0, so code written for the mouse works with
    // touch.
    EXPECT_TRUE(input->GetMouseButtonDown(0));
}

TEST_F(SdlInputTest, KeysTextAndMouseLookFeedTheJoysticks) {
    Key(SDL_KEYDOWN, SDLK_w);
    Key(SDL_KEYDOWN, SDLK_LEFT);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "ok");
    Push(t);
    Frame();
    EXPECT_TRUE(input->GetKeyDown("W"));
    EXPECT_TRUE(input->GetKeyDown("Backspace"));
    EXPECT_EQ(input->inputString(), "ok");
    // Left gives x = -1 and W gives y = 1. The diagonal is not scaled back to length 1.
    EXPECT_EQ(input->Joystick("Movement"), eng::Vector2(-1, 1));
    Key(SDL_KEYUP, SDLK_w);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100);
    Frame();
    EXPECT_TRUE(input->GetKeyUp("W"));
    // Left was never released, so its axis stays at -1 while the W axis falls back to 0.
    EXPECT_EQ(input->Joystick("Movement"), eng::Vector2(-1, 0));
    // The right button has index 1 in the input state, which differs from SDL's own button number.
    EXPECT_TRUE(input->GetMouseButton(1));
    EXPECT_FALSE(input->GetMouseButton(0));
    // SDL's y grows downwards, so the relative -4 is an upward move and has to come out as a
    // positive look.y.
    Motion(110, 90, 10, -4);  // right and up: look right and up
    Frame();
    eng::Vector2 look = input->Joystick("Rotate");
    EXPECT_GT(look.x, 0);
    EXPECT_GT(look.y, 0);
    Motion(2000, 90, 1890, 0);
    Frame();
    EXPECT_EQ(input->Joystick("Rotate").x, 1);  // clamped
    Frame();
    EXPECT_EQ(input->Joystick("Rotate"), eng::Vector2(0, 0));  // no motion, no look
}

TEST_F(SdlInputTest, DesktopKeysAndWindowClose) {
    std::filesystem::path first = dir / "screenshot-1.png";
    apptest::WriteFile(first, "taken");  // numbering skips shots already there
    Key(SDL_KEYDOWN, SDLK_F12);
    Key(SDL_KEYDOWN, SDLK_F11);
    Frame();
    ASSERT_EQ(graphics.shots.size(), 1u);
    EXPECT_EQ(graphics.shots[0], (dir / "screenshot-2.png").string());
    EXPECT_TRUE(graphics.full);
    // Checked before the close event is pushed, so the later true can come only from SDL_QUIT.
    EXPECT_FALSE(engine.quitRequested());
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    Frame();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SdlInputTest, ListenersSeeEveryEvent) {
    int seen = 0;
    // The comparison adds 1 for a key press and 0 for other events, so stray window events do not
    // disturb the count.
    input->AddSdlEventListener([&](const SDL_Event& e) { seen += e.type == SDL_KEYDOWN; });
    Key(SDL_KEYDOWN, SDLK_a);
    Key(SDL_KEYDOWN, SDLK_F20);  // a key the game does not read
    Frame();
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(input->GetKeyDown("A"));
}

}  // namespace
