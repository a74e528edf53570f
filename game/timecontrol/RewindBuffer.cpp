/*
 * Records body states as per-frame differences and replays them by stepping a view through the
 * kept frames. Record finds a slot for each body, pushes entries for what changed, then trims old
 * frames and now and then frees slots nothing refers to. BeginView copies the newest state out of
 * the slots; the step methods then change that copy through Apply, which also collects the changed
 * slots. A view ends with EndView, which keeps the recording, or ResumeFromView, which cuts it off
 * at the shown frame and sets the slots back to match. Frame numbers in seq_ run without gaps, and
 * both recording and slot release rely on that.
 */
#include "game/timecontrol/RewindBuffer.h"

#include <algorithm>

namespace game {

namespace {
constexpr int64_t kReleaseEvery = 256;  // frames between sweeps for reusable body slots
}

RewindBuffer::RewindBuffer(double windowSeconds, size_t maxBytes)
    : window_(windowSeconds > 0 ? windowSeconds : 1), maxBytes_(maxBytes > 0 ? maxBytes : 1) {}

double RewindBuffer::spanSeconds() const {
    return frames_.empty() ? 0 : frames_.back().time - frames_.front().time;
}

// Trim measures the budget with this, so growing tables can push frames out although dropping
// frames does not shrink them.
size_t RewindBuffer::bytes() const {
    return entries_.size() * sizeof(Entry) + frames_.size() * sizeof(Frame) +
           slots_.capacity() * sizeof(Slot) + slotOfObject_.capacity() * sizeof(int32_t) +
           freeSlots_.capacity() * sizeof(uint32_t) + shown_.capacity() * sizeof(Shown) +
           changedMark_.capacity() + changed_.capacity() * sizeof(int);
}

size_t RewindBuffer::recordedBytes() const {
    return entries_.size() * sizeof(Entry) + frames_.size() * sizeof(Frame);
}

int RewindBuffer::SlotFor(eng::SceneObject o, bool& created) {
    created = false;
    uint32_t idx = o.index();
    if (idx >= slotOfObject_.size()) slotOfObject_.resize(idx + 1 + idx / 2, -1);
    int32_t s = slotOfObject_[idx];
    if (s >= 0) {
        const eng::SceneObject& have = slots_[static_cast<size_t>(s)].object;
        if (have.index() == idx && have.generation() == o.generation()) return s;
    }
    // An object that reuses an index with another generation gets its own slot. The old slot loses
    // its place in slotOfObject_ but stays alive until Record finds it unseen and marks it gone.
    created = true;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[slot] = Slot{};
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot].object = o;
    slots_[slot].used = true;
    slotOfObject_[idx] = static_cast<int32_t>(slot);
    return static_cast<int>(slot);
}

int RewindBuffer::LiveSlotOf(eng::SceneObject o) const {
    uint32_t idx = o.index();
    if (idx >= slotOfObject_.size() || slotOfObject_[idx] < 0) return -1;
    const Slot& sl = slots_[static_cast<size_t>(slotOfObject_[idx])];
    if (!sl.used || sl.object.index() != idx || sl.object.generation() != o.generation()) return -1;
    return slotOfObject_[idx];
}

void RewindBuffer::Rebind(int slot, eng::SceneObject replacement) {
    if (slot < 0 || slot >= bodySlots() || !replacement) return;
    Slot& sl = slots_[static_cast<size_t>(slot)];
    uint32_t old = sl.object.index();
    // The index may already belong to a newer object's slot, so the mapping is cleared only if it
    // still points here.
    if (old < slotOfObject_.size() && slotOfObject_[old] == slot) slotOfObject_[old] = -1;
    sl.object = replacement;
    sl.restingAsGiven = false;
    uint32_t idx = replacement.index();
    if (idx >= slotOfObject_.size()) slotOfObject_.resize(idx + 1 + idx / 2, -1);
    slotOfObject_[idx] = slot;
}

std::vector<int> RewindBuffer::TakeReleasedSlots() {
    std::vector<int> out;
    out.swap(released_);
    return out;
}

// Needs the current frame to be in frames_ already, since the entry is counted on the newest one.
// Slot 5 with Kind::Before is stored as 5 << 3 | 3 = 43.
void RewindBuffer::Push(uint32_t slot, Kind kind, const PackedBodyState& s) {
    entries_.push_back({slot << kKindBits | static_cast<uint32_t>(kind), s});
    ++frames_.back().entryCount;
    slots_[slot].refSeq = seq_;
}

bool RewindBuffer::Record(const std::vector<eng::BodyState>& bodies, double time, int tally,
                          uint64_t newestSerial) {
    if (viewing_) return false;
    ++seq_;
    frames_.push_back({time, entryBase_ + entries_.size(), 0, tally});
    for (const eng::BodyState& b : bodies) {
        bool created = false;
        uint32_t slot = static_cast<uint32_t>(SlotFor(b.object, created));
        // Taken only after SlotFor, which can grow slots_ and would leave an earlier reference
        // dangling.
        Slot& sl = slots_[slot];
        sl.seenSeq = seq_;
        if (!created && sl.alive && b.sleeping && sl.restingAsGiven && sl.last.kind() == b.kind &&
            b.position == sl.givenPosition && b.rotation == sl.givenRotation)
            continue;
        sl.restingAsGiven = b.sleeping;
        sl.givenPosition = b.position;
        sl.givenRotation = b.rotation;
        PackedBodyState p = PackedBodyState::Pack(b);
        if (created) {
            // A new object did not exist before this frame; a body added to an older object (a freed
            // piece, a block made loose) stood where it is first seen.
            bool newObject = haveSerial_ && b.object.creationSerial() > lastSerial_;
            Push(slot, newObject ? Kind::Born : Kind::Moved, p);
            sl.alive = true;
            sl.last = p;
            sl.lastSeq = seq_;
            continue;
        }
        if (!sl.alive) {
            Push(slot, Kind::Back, p);
            sl.alive = true;
            sl.last = p;
            sl.lastSeq = seq_;
            continue;
        }
        // The comparison is with the last stored packing, not the last given pose, so slow drift
        // is still stored once it adds up to a packed step.
        if (p == sl.last) continue;
        // A body that moved in frame 11, rested, and moves again in frame 20 gets its frame 11
        // state stored as Before in frame 20. StepBack can then show frame 19 without searching
        // for it.
        if (sl.lastSeq != seq_ - 1) Push(slot, Kind::Before, sl.last);
        Push(slot, Kind::Moved, p);
        sl.last = p;
        sl.lastSeq = seq_;
    }
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& sl = slots_[i];
        if (!sl.alive || sl.seenSeq == seq_) continue;
        // Gone needs the same help as Moved, because StepBack takes nothing from a Gone entry.
        if (sl.lastSeq != seq_ - 1) Push(i, Kind::Before, sl.last);
        Push(i, Kind::Gone, sl.last);
        sl.alive = false;
        sl.lastSeq = seq_;
    }
    lastSerial_ = newestSerial;
    haveSerial_ = true;
    // Trimming comes before the sweep, which works out the oldest kept frame from the number of
    // frames left.
    Trim();
    if (++recordsSinceRelease_ >= kReleaseEvery) ReleaseSlots();
    return true;
}

void RewindBuffer::DropOldest() {
    const Frame& f = frames_.front();
    for (uint32_t i = 0; i < f.entryCount; ++i) entries_.pop_front();
    // Frames hold global entry indices, so moving the base keeps the others valid: with base 100
    // and 7 entries dropped, the next frame's firstEntry of 107 becomes entries_[0].
    entryBase_ += f.entryCount;
    frames_.pop_front();
}

// With a window of 10 and frames at each second from 0 to 11, frame 0 goes because 11 - 1 >= 10;
// frame 1 stays because 11 - 2 is only 9.
void RewindBuffer::Trim() {
    // The oldest frame stays while the one after it is still inside the window, so that the whole
    // window can be reached; the newest frame always stays.
    while (frames_.size() > 1 && frames_.back().time - frames_[1].time >= window_) DropOldest();
    while (frames_.size() > 1 && bytes() > maxBytes_) DropOldest();
}

void RewindBuffer::ReleaseSlots() {
    recordsSinceRelease_ = 0;
    // With seq_ at 100 and 10 frames kept, the oldest is 91, so a gone slot last referred to in
    // frame 90 can be freed. Living slots stay even without entries, as BeginView needs their last
    // state.
    int64_t oldest = seq_ - static_cast<int64_t>(frames_.size()) + 1;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& sl = slots_[i];
        if (!sl.used || sl.alive || sl.refSeq >= oldest) continue;
        uint32_t idx = sl.object.index();
        if (idx < slotOfObject_.size() && slotOfObject_[idx] == static_cast<int32_t>(i))
            slotOfObject_[idx] = -1;
        sl = Slot{};
        freeSlots_.push_back(i);
        released_.push_back(static_cast<int>(i));
    }
}

// --- the view ---

void RewindBuffer::Apply(uint32_t slot, Presence presence, const PackedBodyState* s) {
    Shown& sh = shown_[slot];
    // A null state changes only the presence and leaves the last pose in place. Calls that change
    // nothing do not mark the slot.
    if (sh.presence == presence && (!s || sh.state == *s)) return;
    sh.presence = presence;
    if (s) sh.state = *s;
    if (!changedMark_[slot]) {
        changedMark_[slot] = 1;
        changed_.push_back(static_cast<int>(slot));
    }
}

bool RewindBuffer::BeginView() {
    if (frames_.empty()) return false;
    viewing_ = true;
    view_ = static_cast<int>(frames_.size()) - 1;
    // Sized once per view; this holds because Record, which adds slots, is refused while viewing.
    shown_.assign(slots_.size(), Shown{});
    changedMark_.assign(slots_.size(), 0);
    changed_.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& sl = slots_[i];
        if (!sl.used) continue;
        shown_[i] = {sl.alive ? Presence::Present : Presence::Gone, sl.last};
    }
    return true;
}

bool RewindBuffer::StepBack() {
    if (!viewing_ || view_ <= 0) return false;
    const Frame& now = frames_[static_cast<size_t>(view_)];
    for (uint32_t i = 0; i < now.entryCount; ++i) {
        const Entry& e = EntryAt(now.firstEntry + i);
        uint32_t slot = e.slotAndKind >> kKindBits;
        switch (static_cast<Kind>(e.slotAndKind & ((1u << kKindBits) - 1))) {
            case Kind::Before:
                Apply(slot, Presence::Present, &e.state);
                break;
            case Kind::Born:
                Apply(slot, Presence::Unborn, nullptr);
                break;
            case Kind::Back:
                Apply(slot, Presence::Gone, nullptr);
                break;
            // The earlier state comes from a Before entry in this frame or from the previous
            // frame's own entry, shown below. A body first seen as Moved has neither, so it keeps
            // standing where it was first seen.
            case Kind::Moved:
            case Kind::Gone:
                break;
        }
    }
    --view_;
    ShowFrame(frames_[static_cast<size_t>(view_)]);
    return true;
}

void RewindBuffer::ShowFrame(const Frame& f) {
    for (uint32_t i = 0; i < f.entryCount; ++i) {
        const Entry& e = EntryAt(f.firstEntry + i);
        uint32_t slot = e.slotAndKind >> kKindBits;
        switch (static_cast<Kind>(e.slotAndKind & ((1u << kKindBits) - 1))) {
            case Kind::Moved:
            case Kind::Born:
            case Kind::Back:
                Apply(slot, Presence::Present, &e.state);
                break;
            case Kind::Gone:
                Apply(slot, Presence::Gone, nullptr);
                break;
            // Describes the frame before this one, so it is skipped here.
            case Kind::Before:
                break;
        }
    }
}

bool RewindBuffer::StepForward() {
    if (!viewing_ || view_ + 1 >= static_cast<int>(frames_.size())) return false;
    ++view_;
    // Bodies without an entry did not change in this frame, so what is already shown still holds
    // for them.
    ShowFrame(frames_[static_cast<size_t>(view_)]);
    return true;
}

void RewindBuffer::SeekTo(int i) {
    // With 10 frames, a request for 99 goes to 9. Without an open view the steps return false and
    // both loops end.
    i = std::clamp(i, 0, std::max(0, frameCount() - 1));
    while (view_ > i && StepBack()) {
    }
    while (view_ < i && StepForward()) {
    }
}

std::vector<int> RewindBuffer::TakeChangedSlots() {
    std::vector<int> out;
    out.swap(changed_);
    // Without clearing the marks, a later change to these slots would not be listed again.
    for (int s : out) changedMark_[static_cast<size_t>(s)] = 0;
    return out;
}

void RewindBuffer::EndView() {
    viewing_ = false;
    shown_.clear();
    changedMark_.clear();
    changed_.clear();
}

void RewindBuffer::ResumeFromView(const std::vector<std::pair<int, eng::SceneObject>>& revived) {
    if (!viewing_) return;
    // Forget the frames after the shown one.
    while (static_cast<int>(frames_.size()) > view_ + 1) {
        const Frame& f = frames_.back();
        for (uint32_t i = 0; i < f.entryCount; ++i) entries_.pop_back();
        frames_.pop_back();
        // Keeps seq_ equal to the shown frame's number: with 10 frames, seq_ at 50 and view_ at 6,
        // three frames go and seq_ ends at 47.
        --seq_;
    }
    for (const auto& [slot, object] : revived) {
        if (slot < 0 || slot >= bodySlots() || !object) continue;
        Rebind(slot, object);
        // Set before the loop below, which takes alive from the shown presence.
        shown_[static_cast<size_t>(slot)].presence = Presence::Present;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& sl = slots_[i];
        if (!sl.used) continue;
        const Shown& sh = shown_[i];
        if (sh.presence == Presence::Unborn) {
            // Made after the frame the scene goes on from: nothing kept refers to it any more.
            uint32_t idx = sl.object.index();
            if (idx < slotOfObject_.size() && slotOfObject_[idx] == static_cast<int32_t>(i))
                slotOfObject_[idx] = -1;
            sl = Slot{};
            freeSlots_.push_back(static_cast<uint32_t>(i));
            released_.push_back(static_cast<int>(i));
            continue;
        }
        sl.alive = sh.presence == Presence::Present;
        sl.last = sh.state;
        sl.restingAsGiven = false;
        // Its first change from here on stores the state it starts from.
        sl.lastSeq = -1;
        // Numbers above seq_ belong to forgotten frames and will be given out again; left as it
        // was, refSeq would hold a gone slot back too long.
        sl.refSeq = std::min(sl.refSeq, seq_);
        // A slot that was gone in the shown frame and whose object is still there comes back as seen.
        sl.seenSeq = seq_;
    }
    // Objects made from now on count as new against the newest object that exists now.
    EndView();
}

}  // namespace game
