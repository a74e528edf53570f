#pragma once
// Plays a parsed script into the engine: input events go to the InputSystem at the start of their
// frame (after SDL's), interface values are set through the Ui, screenshots are requested from the
// graphics and reports are written at the end of their frame. Add it after the InputSystem.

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
    bool finished() const { return next_ >= events_.size() && releases_.empty(); }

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
    std::vector<std::string> reportsDue_;
};

}  // namespace eng
