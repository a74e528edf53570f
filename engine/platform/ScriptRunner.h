#pragma once
// Plays a parsed script into the engine: input events go to the InputSystem at the start of their
// frame (after SDL's), interface values are set through the Ui, screenshots are requested from the
// graphics and reports are written at the end of their frame. Add it after the InputSystem.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/ScriptEvent.h"

namespace eng {

class InputSystem;

class ScriptRunner : public EngineSystem {
  public:
    /// `events` in file order; reports written by the script include objects when `reportObjects`.
    ScriptRunner(std::vector<ScriptEvent> events, bool reportObjects);
    void BeginFrame(Engine& engine) override;
    void EndFrame(Engine& engine) override;
    /// True once every event has run (releases of `key` and `click` included).
    /// Script reports that could not be written so far.
    int reportFailures() const { return reportFailures_; }
    bool finished() const { return next_ >= events_.size() && releases_.empty() && deferred_.empty(); }
    /// Called with every `set` and `stick` event as it runs: the inputs that reach the game without
    /// going through the input system's Feed calls (a session recorder listens).
    std::function<void(const ScriptEvent&)> onDirectInput;

  private:
    void Apply(Engine& engine, InputSystem& input, const ScriptEvent& ev);
    struct Release {
        bool isKey = false;
        std::string key;
    };
    std::vector<ScriptEvent> events_;
    bool reportObjects_;
    size_t next_ = 0;
    std::vector<Release> releases_;
    /// A click (or `down`) due in a frame whose pointer a click already presses or releases waits
    /// for the next frame: one frame cannot hold a release at one place and a press at another, so
    /// clicks on consecutive frames would otherwise both be lost.
    std::vector<ScriptEvent> deferred_;
    bool pointerBusy_ = false;
    /// A put-off `down` pressed the pointer this frame: an `up` due now waits a frame too.
    bool pressedLate_ = false;
    int reportFailures_ = 0;
    std::vector<std::string> reportsDue_;
    /// Held `pad` pushes, fed again every frame (device pushes last one frame in the input system).
    std::map<std::string, Vector2> pads_;
};

}  // namespace eng
