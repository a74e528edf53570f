/*
 * Plays script events, sorted by frame, into the input system, the interface and the graphics.
 * BeginFrame first releases what `key` and `click` pressed last frame, then renews the held pads,
 * retries the pointer events that had to wait and finally runs what is due. Apply carries out one
 * event and leaves work for later in releases_ and deferred_, which the next BeginFrame takes up,
 * and in reportsDue_, which EndFrame empties. pointerBusy_ and pressedLate_ hold for one frame and
 * decide which pointer events must wait.
 */
#include "engine/platform/ScriptRunner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/KeyNames.h"
#include "engine/platform/Report.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Ui.h"

namespace eng {

ScriptRunner::ScriptRunner(std::vector<ScriptEvent> events, bool reportObjects)
    : events_(std::move(events)), reportObjects_(reportObjects) {
    // Must be stable: events of one frame keep their file order, so a `down` written before an
    // `up` still goes first. The next_ cursor relies on the frames rising.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

void ScriptRunner::BeginFrame(Engine& engine) {
    InputSystem* input = EngineAccess::FindSystem<InputSystem>(engine);
    if (!input) {
        // Moving next_ to the end right after this drops the remaining events, so the error is
        // logged once and not on each frame.
        if (next_ < events_.size()) engine.log().Error("script: no input system; the script is ignored");
        next_ = events_.size();
        releases_.clear();
        return;
    }
    // Presses made by `key` and `click` last frame are released before this frame's own events.
    pointerBusy_ = false;
    pressedLate_ = false;
    for (const Release& r : releases_) {
        if (r.isKey) {
            input->FeedKeyUp(r.key);
        } else {
            input->FeedButtonUp(0);
            // Key releases leave the flag alone; only a click's release makes other pointer
            // presses wait.
            pointerBusy_ = true;
        }
    }
    releases_.clear();
    int64_t frame = engine.time().frameCount();
    // Fed ahead of this frame's events, so a `pad` event due now comes after the old push. Entries
    // are not erased: a pad set to zero goes on being fed as zero.
    for (auto& [name, value] : pads_) input->FeedDeviceStick(name, value);
    std::vector<ScriptEvent> putOff;
    // Swapped out because Apply may add to deferred_ again while this list is walked. With clicks
    // A and B both due on frame 5, A presses on 5, B is put off on 5 and again on 6, where A is
    // released, and presses on 7.
    putOff.swap(deferred_);
    for (const ScriptEvent& ev : putOff) {
        Apply(engine, *input, ev);
        // The button is checked because Apply may have put the `down` off once more.
        if (ev.verb == ScriptVerb::PointerDown && input->GetMouseButton(0)) pressedLate_ = true;
    }
    while (next_ < events_.size() && events_[next_].frame <= frame) Apply(engine, *input, events_[next_++]);
}

void ScriptRunner::EndFrame(Engine& engine) {
    for (const std::string& path : reportsDue_)
        if (!Report::Write(engine, path, reportObjects_)) ++reportFailures_;
    // Cleared after failures too: a failed report is counted once and not tried again.
    reportsDue_.clear();
}

void ScriptRunner::Apply(Engine& engine, InputSystem& input, const ScriptEvent& ev) {
    std::string where = "script line " + std::to_string(ev.line) + ": ";
    switch (ev.verb) {
        case ScriptVerb::PointerDown:
            if (pointerBusy_) {
                deferred_.push_back(ev);
                break;
            }
            input.FeedButtonDown(0, ev.point);
            break;
        case ScriptVerb::Wheel:
            // The wheel amount travels in the y of the event's point; sideways scroll is zero.
            input.FeedScroll({0, ev.point.y});
            break;
        case ScriptVerb::PointerMove:
            input.FeedPointerMove(ev.point);
            break;
        case ScriptVerb::PointerUp:
            if (pressedLate_) {  // a `down` that waited a frame is held for one frame all the same
                // With a click on frame 5, a `down` due on 6 runs on 7, and an `up` due on 7 then
                // runs on 8.
                deferred_.push_back(ev);
                break;
            }
            input.FeedButtonUp(0);
            break;
        case ScriptVerb::Touch:
            input.FeedTouch(ev.touchId, ev.phase, ev.point);
            break;
        case ScriptVerb::Key:
        case ScriptVerb::KeyDown:
        case ScriptVerb::KeyUp: {
            // Warns only: the name is fed below as it was written.
            if (CanonicalKeyName(ev.name) != ev.name)
                engine.log().Warning(where + "'" + ev.name + "' is not a key the game reads");
            // A chord ("LeftCtrl+Z") presses its keys in order and releases them together.
            std::vector<std::string> keys{ev.name};
            // The size test keeps a lone "+" as one key name instead of splitting it into two
            // empty ones.
            if (ev.name.find('+') != std::string::npos && ev.name.size() > 1) {
                keys.clear();
                // For "LeftCtrl+Z" the first pass finds the plus at 8 and takes "LeftCtrl"; the
                // second starts at 9, finds none, takes the rest, "Z", and stops.
                for (size_t at = 0;;) {
                    size_t plus = ev.name.find('+', at);
                    keys.push_back(ev.name.substr(at, plus == std::string::npos ? plus : plus - at));
                    if (plus == std::string::npos) break;
                    at = plus + 1;
                }
            }
            for (const std::string& k : keys) {
                if (ev.verb == ScriptVerb::KeyUp) {
                    input.FeedKeyUp(k);
                } else {
                    input.FeedKeyDown(k);
                    // Only Key books its own release; a KeyDown stays pressed until a KeyUp names
                    // it.
                    if (ev.verb == ScriptVerb::Key) releases_.push_back({true, k});
                }
            }
            break;
        }
        case ScriptVerb::Stick:
            input.SetJoystick(ev.name, ev.point);
            if (onDirectInput) onDirectInput(ev);
            break;
        case ScriptVerb::Pad:
            // Also fed at once, since BeginFrame has already gone through pads_ for this frame.
            pads_[ev.name] = ev.point;
            input.FeedDeviceStick(ev.name, ev.point);
            break;
        case ScriptVerb::Text:
            input.FeedText(ev.name);
            break;
        case ScriptVerb::Click: {
            if (pointerBusy_) {
                deferred_.push_back(ev);
                break;
            }
            SceneObject element = engine.ui().FindPressable(ev.name);
            Rect r = engine.ui().ScreenRect(element);
            // An element without an area counts as not found; the click is dropped with a warning,
            // not put off.
            if (!element || r.width <= 0 || r.height <= 0) {
                engine.log().Warning(where + "no pressable element named '" + ev.name + "'");
                break;
            }
            input.FeedPointerMove(r.center());
            input.FeedButtonDown(0, r.center());
            // An entry with isKey false stands for the pointer button, which the next BeginFrame
            // releases.
            releases_.push_back({false, {}});
            pointerBusy_ = true;
            break;
        }
        case ScriptVerb::Set:
            if (!engine.ui().SetValueByName(ev.name, ev.value))
                engine.log().Warning(where + "cannot set '" + ev.name + "' to '" + ev.value +
                                     "': no slider, toggle or input field of that name takes that value");
            if (onDirectInput) onDirectInput(ev);
            break;
        case ScriptVerb::Screenshot:
            engine.graphics().RequestScreenshot(ev.name);
            break;
        case ScriptVerb::Report:
            reportsDue_.push_back(ev.name);
            break;
    }
}

}  // namespace eng
