/*
 * Registers four report values as small functions that look their component up at each reading.
 * They hold only the engine pointer, not a component, so a reading that finds no recorder or
 * replay gives false or zero instead of touching an object that is gone.
 */
#include "game/timecontrol/TimeControlReportStatics.h"

#include <cstdint>

#include "game/timecontrol/InstantReplay.h"
#include "game/timecontrol/RewindController.h"

namespace game {

void RegisterTimeControlReportStatics(eng::Engine& engine) {
    eng::ReportStatics& r = engine.reportStatics();
    eng::Engine* e = &engine;
    auto recorder = [e] { return e->Find("TimeControl").GetComponent<RewindController>(); };
    r.Add("isRewinding", [recorder] {
        auto c = recorder();
        return c && c->rewinding();
    });
    r.Add("isReplaying", [e] {
        auto rig = e->FindWithTag("Camera");
        auto replay = rig.GetComponent<InstantReplay>();
        return replay && replay->replaying();
    });
    r.Add("rewindBytes", [recorder] {
        auto c = recorder();
        return static_cast<int64_t>(c ? c->buffer().recordedBytes() : 0);
    });
    r.Add("rewindSeconds", [recorder] {
        auto c = recorder();
        return c ? c->buffer().spanSeconds() : 0.0;
    });
}

}  // namespace game
