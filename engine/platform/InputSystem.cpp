/*
 * Turns fed events into the input state that a game polls during one frame. BeginFrame drops the
 * last frame's edges and then lets SDL feed new events; scripts feed theirs afterwards through the
 * same calls. Held keys, held buttons, the pointer and SetJoystick values outlast a frame, while
 * down and up marks, scroll, text and device sticks do not. Where a Feed call reports to the
 * listener, it does so before it changes state, and only when no other Feed call encloses it.
 */
#include "engine/platform/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/SdlInputSource.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace eng {

namespace {
float Clamp1(float v) {
    return std::clamp(v, -1.0f, 1.0f);
}
// Two keys for one direction count once and opposite keys cancel: D with Right gives 1, D with A
// gives 0.
float KeyAxis(const std::set<std::string>& held, const char* plusA, const char* plusB, const char* minusA,
              const char* minusB) {
    float v = 0;
    if (held.count(plusA) || held.count(plusB)) v += 1;
    if (held.count(minusA) || held.count(minusB)) v -= 1;
    return v;
}
}  // namespace

InputSystem::InputSystem(Vector2 screenSize) : screen_(screenSize) {}

// Defined here because the header only forward-declares SdlInputSource, and the unique_ptr needs
// the full type to delete it.
InputSystem::~InputSystem() = default;

bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kButtons && down_[button];
}
bool InputSystem::GetMouseButton(int button) const {
    return button >= 0 && button < kButtons && held_[button];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kButtons && up_[button];
}

Touch InputSystem::GetTouch(int i) const {
    if (i < 0 || i >= touchCount()) return {};
    return touches_[i];
}

Vector2 InputSystem::Joystick(const std::string& name) const {
    Vector2 v;
    if (auto it = sticks_.find(name); it != sticks_.end()) v = it->second;
    if (auto it = deviceSticks_.find(name); it != deviceSticks_.end()) v = v + it->second;
    if (name == "Movement") {
        v.x += KeyAxis(keysHeld_, "D", "Right", "A", "Left");
        v.y += KeyAxis(keysHeld_, "W", "Up", "S", "Down");
    }
    // Clamped only after summing: a stick at 0.8 plus the D key makes 1.8, which reads as 1.
    return {Clamp1(v.x), Clamp1(v.y)};
}

void InputSystem::BeginFrame(Engine& engine) {
    down_.fill(false);
    up_.fill(false);
    scroll_ = {};
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    deviceSticks_.clear();
    // A lifted finger stays listed until the next frame begins, so the game has one frame to see
    // its last phase.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    if (!engine.options().headless) {
        Vector2 size = engine.graphics().screenSize();
        if (size.x > 0 && size.y > 0) screen_ = size;
    }
    if (!engine.options().headless && SDL_WasInit(SDL_INIT_VIDEO)) {
        if (!sdl_) sdl_ = std::make_unique<SdlInputSource>();
        sdl_->Poll(engine, *this);
    }
}

// Depth 1 means the Feed call came from outside. A finger that presses button 0 calls
// FeedButtonDown at depth 2, so a replay does not get both the touch and a second press.
void InputSystem::Tell(ScriptVerb verb, Vector2 point, std::string name) {
    if (!feedListener_ || feedDepth_ != 1) return;
    ScriptEvent ev;
    ev.verb = verb;
    ev.point = point;
    ev.name = std::move(name);
    feedListener_(ev);
}

void InputSystem::FeedScroll(Vector2 notches) {
    FeedScope scope(*this);
    Tell(ScriptVerb::Wheel, notches);
    scroll_ = scroll_ + notches;
}

void InputSystem::FeedDeviceStick(const std::string& name, Vector2 value) {
    FeedScope scope(*this);
    Tell(ScriptVerb::Pad, value, name);
    // Replaces an earlier value of this frame, and BeginFrame clears it, so a device must feed its
    // stick again in each frame it is tilted.
    deviceSticks_[name] = value;
}

void InputSystem::FeedButtonDown(int button, Vector2 position) {
    FeedScope scope(*this);
    if (button < 0 || button >= kButtons) return;
    Tell(button == 0 ? ScriptVerb::PointerDown : ScriptVerb::PointerMove, position);
    pointer_ = position;
    // A repeated press still moves the pointer but makes no second down edge.
    if (held_[button]) return;
    held_[button] = down_[button] = true;
}

void InputSystem::FeedButtonUp(int button) {
    FeedScope scope(*this);
    if (button == 0) Tell(ScriptVerb::PointerUp);
    if (button < 0 || button >= kButtons || !held_[button]) return;
    held_[button] = false;
    up_[button] = true;
}

void InputSystem::FeedPointerMove(Vector2 position) {
    FeedScope scope(*this);
    Tell(ScriptVerb::PointerMove, position);
    pointer_ = position;
}

void InputSystem::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    FeedScope scope(*this);
    // Built by hand because Tell carries neither the finger's id nor its phase.
    if (feedListener_ && feedDepth_ == 1) {
        ScriptEvent ev;
        ev.verb = ScriptVerb::Touch;
        ev.touchId = fingerId;
        ev.phase = phase == TouchPhase::Canceled ? TouchPhase::Ended : phase;
        ev.point = position;
        feedListener_(ev);
    }
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    if (phase == TouchPhase::Began) {
        // A finger id that went up and comes down again within one frame replaces its ended
        // record; an id still down gets no second one.
        if (it == touches_.end() || it->phase == TouchPhase::Ended) {
            if (it != touches_.end()) touches_.erase(it);
            touches_.push_back({fingerId, position, {}, TouchPhase::Began});
        }
        if (primaryFinger_ < 0 && !held_[0]) {
            primaryFinger_ = fingerId;
            FeedButtonDown(0, position);
        }
        return;
    }
    if (it == touches_.end()) return;  // a move or lift of a finger that never went down
    // Adds up over a frame: moves from x 10 to 14 to 20 leave a delta of 10.
    it->deltaPosition = it->deltaPosition + (position - it->position);
    it->position = position;
    if (phase == TouchPhase::Moved) {
        // A new finger that also moves in its first frame stays Began, or the game would miss the
        // touch starting.
        if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
    } else {
        it->phase = phase;
    }
    if (fingerId == primaryFinger_) {
        // The pointer moves before the button is released, so the release is seen where the finger
        // left.
        FeedPointerMove(position);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            FeedButtonUp(0);
            primaryFinger_ = -1;
        }
    }
}

void InputSystem::FeedKeyDown(const std::string& key) {
    FeedScope scope(*this);
    Tell(ScriptVerb::KeyDown, {}, key);
    // Only a key that was not held yet gets a down edge, so repeats of a held key add none.
    if (keysHeld_.insert(key).second) keysDown_.insert(key);
}

void InputSystem::FeedKeyUp(const std::string& key) {
    FeedScope scope(*this);
    Tell(ScriptVerb::KeyUp, {}, key);
    if (keysHeld_.erase(key)) keysUp_.insert(key);
}

void InputSystem::FeedText(const std::string& utf8) {
    FeedScope scope(*this);
    Tell(ScriptVerb::Text, {}, utf8);
    text_ += utf8;
}

}  // namespace eng
