#pragma once
// The engine's input state, rebuilt every frame from two sources: SDL events (in a window) and
// scripted events (a --script file or a test, fed through the Feed* calls). Both go through the same
// calls, so a script presses buttons exactly the way a player does.
//
// The "Movement" and "Rotate" joysticks are the sum, clamped to [-1, 1] per axis, of the value set
// with SetJoystick (the on-screen joystick or a script), the keyboard (WASD and arrows for
// "Movement") and device contributions (gamepad sticks, mouse look with the right button held).

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/ScriptEvent.h"
#include "engine_api/Input.h"

union SDL_Event;

namespace eng {

class SdlInputSource;

class InputSystem : public EngineSystem, public Input {
  public:
    explicit InputSystem(Vector2 screenSize);
    ~InputSystem() override;

    // --- Input ---
    bool GetMouseButtonDown(int button = 0) const override;
    bool GetMouseButton(int button = 0) const override;
    bool GetMouseButtonUp(int button = 0) const override;
    Vector2 mousePosition() const override { return pointer_; }
    int touchCount() const override { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int i) const override;
    bool GetKeyDown(const std::string& key) const override { return keysDown_.count(key) != 0; }
    bool GetKey(const std::string& key) const override { return keysHeld_.count(key) != 0; }
    bool GetKeyUp(const std::string& key) const override { return keysUp_.count(key) != 0; }
    Vector2 Joystick(const std::string& name) const override;
    void SetJoystick(const std::string& name, Vector2 value) override { sticks_[name] = value; }
    std::string inputString() const override { return text_; }
    Vector2 screenSize() const override { return screen_; }
    Vector2 mouseScrollDelta() const override { return scroll_; }

    // --- EngineSystem ---
    /// Ends last frame's edges (down/up, touch phases, typed text), then reads SDL events when a
    /// window is open. Scripted events are fed afterwards by the ScriptRunner system.
    void BeginFrame(Engine& engine) override;

    // --- feeding events (SDL, scripts, tests); call between BeginFrame and the interface pass ---
    /// Mouse buttons: 0 = primary pointer (left button), 1 = right, 2 = middle.
    void FeedButtonDown(int button, Vector2 position);
    void FeedButtonUp(int button);
    void FeedPointerMove(Vector2 position);
    /// Wheel notches turned this frame (adds up when fed several times in one frame).
    void FeedScroll(Vector2 notches);
    /// A finger event; the first finger down also drives the primary pointer while no button is held.
    void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    void FeedKeyDown(const std::string& key);
    void FeedKeyUp(const std::string& key);
    void FeedText(const std::string& utf8);
    void FeedScreenSize(Vector2 size) { screen_ = size; }
    /// A device's contribution to a joystick for this frame (gamepad sticks, mouse look).
    void FeedDeviceStick(const std::string& name, Vector2 value);

    /// Called with every event fed from outside, as the script line that reproduces it (a session
    /// recorder listens); what a Feed call does of its own (a finger driving the pointer) is not
    /// passed on again. Extra mouse buttons pass on as a pointer move, the only part the game sees.
    using FeedListener = std::function<void(const ScriptEvent&)>;
    void SetFeedListener(FeedListener l) { feedListener_ = std::move(l); }

    /// Called with every SDL event before the input reads it (the window's interface layer needs them).
    using SdlEventListener = std::function<void(const SDL_Event&)>;
    void AddSdlEventListener(SdlEventListener l) { sdlListeners_.push_back(std::move(l)); }
    const std::vector<SdlEventListener>& sdlEventListeners() const { return sdlListeners_; }

  private:
    static constexpr int kButtons = 3;
    Vector2 screen_;
    Vector2 scroll_;
    Vector2 pointer_;
    std::array<bool, kButtons> held_{}, down_{}, up_{};
    std::vector<Touch> touches_;
    int primaryFinger_ = -1;
    std::set<std::string> keysHeld_, keysDown_, keysUp_;
    std::string text_;
    std::map<std::string, Vector2> sticks_, deviceSticks_;
    std::vector<SdlEventListener> sdlListeners_;
    std::unique_ptr<SdlInputSource> sdl_;
    FeedListener feedListener_;
    int feedDepth_ = 0;
    /// Passes `ev` to the listener when this is an outermost Feed call; the guard it returns marks
    /// the Feed calls made inside as nested.
    struct FeedScope {
        explicit FeedScope(InputSystem& in) : in_(in) { ++in_.feedDepth_; }
        ~FeedScope() { --in_.feedDepth_; }
        FeedScope(const FeedScope&) = delete;
        FeedScope& operator=(const FeedScope&) = delete;
        InputSystem& in_;
    };
    void Tell(ScriptVerb verb, Vector2 point = {}, std::string name = {});
};

}  // namespace eng
