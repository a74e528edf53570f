/*
 * Keeps suspended coroutines in a list and continues each one when its wait is over. Start runs a
 * routine up to its first wait; afterwards Engine calls one of the three Resume functions at the
 * matching point of the frame. Each entry owns its root handle, and a null root marks an entry as
 * dead until Compact removes it. Entries are erased only there, so indices stay valid while
 * coroutines run and start or stop others.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/ObjectStore.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {
/// The clocks sum frame times, so a wait of a whole number of frames can end a rounding error short
/// of its due time; without this slack such a wait would take one frame more, and a chain of waits
/// (a fuse, a show's timeline) would drift further behind with every link.
constexpr double kDueSlack = 1e-9;
}  // namespace

CoroutineScheduler::~CoroutineScheduler() {
    for (auto& en : entries_)
        if (en.root) en.root.destroy();
}

void CoroutineScheduler::Start(Engine& e, Coroutine routine, uint32_t ownerIndex, uint32_t ownerGeneration,
                               std::string name) {
    // An empty or finished routine is not stored, as resuming it would be invalid.
    if (!routine.valid() || routine.done()) return;
    Entry en;
    en.root = routine.Release();
    // Resume continues the leaf, which at the start is the root itself.
    en.root.promise().leaf = en.root;
    en.ownerIndex = ownerIndex;
    en.ownerGeneration = ownerGeneration;
    en.name = std::move(name);
    entries_.push_back(std::move(en));
    Resume(e, entries_.size() - 1);
}

void CoroutineScheduler::Arm(Engine& e, Entry& en) {
    const WaitRequest& w = en.root.promise().wait;
    // Records when the wait began. Only waits in seconds set a due time: 0.5 game seconds
    // requested at 10.0 are due at 10.5.
    en.waitFrame = e.time().frameCount();
    if (w.kind == WaitKind::GameSeconds)
        en.due = e.time().time() + w.seconds;
    else if (w.kind == WaitKind::RealSeconds)
        en.due = e.time().unscaledTime() + w.seconds;
}

void CoroutineScheduler::Resume(Engine& e, size_t i) {
    Coroutine::Handle leaf = entries_[i].root.promise().leaf;
    entries_[i].running = true;
    leaf.resume();
    // Looked up again because the coroutine may have called Start, and growing the vector moves
    // its entries.
    Entry& en = entries_[i];
    en.running = false;
    // A coroutine that stopped itself could not be destroyed while running, so that happens here.
    if (en.root.promise().done || en.stopped) {
        en.root.destroy();
        en.root = {};
        return;
    }
    Arm(e, en);
}

void CoroutineScheduler::Stop(uint32_t ownerIndex, uint32_t ownerGeneration, const std::string* name) {
    for (auto& en : entries_) {
        if (!en.root || en.ownerIndex != ownerIndex || en.ownerGeneration != ownerGeneration) continue;
        if (name && en.name != *name) continue;
        if (en.running) {
            en.stopped = true;  // destroyed when it next suspends
        } else {
            en.root.destroy();
            en.root = {};
        }
    }
}

template <class Pred>
void CoroutineScheduler::ResumeWhere(Engine& e, Pred pred) {
    // Fixed up front: coroutines started during this pass have already run to their first wait and
    // are left for a later pass.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& en = entries_[i];
        if (!en.root || en.stopped) continue;
        // A sequence whose owner is gone never runs again.
        if (!detail::ResolveComponent(&e, en.ownerIndex, en.ownerGeneration)) {
            en.root.destroy();
            en.root = {};
            continue;
        }
        // A wait begun in this frame is held until a later one. Fixed-step and end-of-frame waits
        // are exempt, so a fixed wait can resume at several steps of one frame.
        if (en.waitFrame >= e.time().frameCount() && en.root.promise().wait.kind != WaitKind::FixedUpdate &&
            en.root.promise().wait.kind != WaitKind::EndOfFrame)
            continue;
        if (pred(en.root.promise().wait, en)) Resume(e, i);
    }
    Compact();
}

void CoroutineScheduler::ResumeFrame(Engine& e) {
    ResumeWhere(e, [&](const WaitRequest& w, const Entry& en) {
        switch (w.kind) {
            case WaitKind::None:
            case WaitKind::NextFrame:
                return true;
            case WaitKind::GameSeconds:
                return e.time().time() >= en.due - kDueSlack;
            case WaitKind::RealSeconds:
                return e.time().unscaledTime() >= en.due - kDueSlack;
            default:
                return false;
        }
    });
}

void CoroutineScheduler::ResumeFixed(Engine& e) {
    ResumeWhere(e, [](const WaitRequest& w, const Entry&) { return w.kind == WaitKind::FixedUpdate; });
}

void CoroutineScheduler::ResumeEndOfFrame(Engine& e) {
    ResumeWhere(e, [](const WaitRequest& w, const Entry&) { return w.kind == WaitKind::EndOfFrame; });
}

void CoroutineScheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& en) { return !en.root; }),
                   entries_.end());
}

}  // namespace eng
