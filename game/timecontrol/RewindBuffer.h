#pragma once
// The scene's recent past as a ring of body states, one frame per rendered frame, for rewinding and
// replaying. A frame stores only the bodies that visibly moved, appeared or went since the frame
// before (a heap at rest costs nothing), and where a body starts moving after a rest it also stores the
// state it rested in, so that any frame can be reached by walking from the newest one backwards or
// from an older one forwards without a search. Old frames drop out beyond the time window or the
// byte budget, whichever comes first.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine_api/Physics.h"
#include "engine_api/SceneObject.h"
#include "game/timecontrol/PackedBodyState.h"

namespace game {

class RewindBuffer {
  public:
    /// Where a body stands in the frame being shown.
    enum class Presence : uint8_t { Present, Unborn, Gone };
    /// What the shown frame says about one tracked body.
    struct Shown {
        Presence presence = Presence::Gone;
        PackedBodyState state;
    };

    /// A buffer keeping `windowSeconds` of frames in at most `maxBytes` (both clamped to be positive).
    RewindBuffer(double windowSeconds, size_t maxBytes);

    /// Appends the frame ending at `time` (seconds on a clock that never runs backwards) with the bodies
    /// as they stand and a number kept with the frame (the object count); bodies missing from `bodies`
    /// that were there before are recorded as gone. `newestSerial` is the engine's newest creation
    /// serial now: a body first seen on an object made since the last frame did not exist before it
    /// (a body added to an older object is shown where it first stood instead). Refused (false) while a
    /// frame is being shown.
    bool Record(const std::vector<eng::BodyState>& bodies, double time, int tally, uint64_t newestSerial);

    /// Number of frames kept, and the seconds from the oldest to the newest.
    int frameCount() const { return static_cast<int>(frames_.size()); }
    double spanSeconds() const;
    /// Time and tally of kept frame `i` (0 = oldest).
    double frameTime(int i) const { return frames_[static_cast<size_t>(i)].time; }
    int frameTally(int i) const { return frames_[static_cast<size_t>(i)].tally; }
    /// Bytes held now (entries, frames, body table, view).
    size_t bytes() const;
    /// Bytes of the kept frames and their body states alone: the part that grows with the recording,
    /// the same for a run and its replay (the tables indexed by object slot depend on the slots the
    /// engine handed out).
    size_t recordedBytes() const;
    /// Body states stored over all kept frames.
    size_t entryCount() const { return entries_.size(); }
    /// The window and budget it was made with.
    double windowSeconds() const { return window_; }
    size_t maxBytes() const { return maxBytes_; }

    // --- showing kept frames ---
    /// Starts showing: the view is the newest frame. False without frames.
    bool BeginView();
    /// Whether a view is open, and the kept frame it shows (0 = oldest).
    bool viewing() const { return viewing_; }
    int viewFrame() const { return view_; }
    /// Moves the view one frame back / forward; false (and no move) at the oldest / newest frame.
    bool StepBack();
    bool StepForward();
    /// Moves the view to kept frame `i` (clamped) by single steps.
    void SeekTo(int i);
    /// Tracked bodies (indices for shown() and object()).
    int bodySlots() const { return static_cast<int>(slots_.size()); }
    /// What the view says about body `slot`; the object it was recorded from (none once destroyed).
    const Shown& shown(int slot) const { return shown_[static_cast<size_t>(slot)]; }
    eng::SceneObject object(int slot) const { return slots_[static_cast<size_t>(slot)].object; }
    /// The slot tracking `o` (also once its body left the world, while the object exists), or -1.
    int LiveSlotOf(eng::SceneObject o) const;
    /// Makes body `slot` stand for `replacement` from now on (a gone object made again).
    void Rebind(int slot, eng::SceneObject replacement);
    /// Slots freed since the last call (nothing kept refers to them any more; they may be reused by
    /// the next Record); the list is cleared by the call.
    std::vector<int> TakeReleasedSlots();
    /// Slots whose shown state changed since the last call, each once; the list is cleared by the call.
    std::vector<int> TakeChangedSlots();
    /// Closes the view, keeping every frame (the scene was put back as it is now).
    void EndView();
    /// Closes the view and forgets every frame after the shown one: the scene goes on from there. Body
    /// `slot` now stands for `replacement` where the caller brought a gone object back (same order as
    /// `revived`).
    void ResumeFromView(const std::vector<std::pair<int, eng::SceneObject>>& revived = {});

  private:
    // Moved: the state this frame. Born: first seen, on a new object (before it: unborn). Gone: left the
    // world. Before: the state it rested in before this frame (it had no entry in the frame before).
    // Back: in the world again after being gone (before it: gone).
    enum class Kind : uint32_t { Moved = 0, Born = 1, Gone = 2, Before = 3, Back = 4 };
    static constexpr uint32_t kKindBits = 3;
    struct Entry {
        uint32_t slotAndKind;  // slot << kKindBits | Kind
        PackedBodyState state;
    };
    struct Frame {
        double time;
        uint64_t firstEntry;  // global index of its first entry
        uint32_t entryCount;
        int tally;
    };
    struct Slot {
        eng::SceneObject object;
        PackedBodyState last;
        int64_t lastSeq = -1;  // frame sequence number of its newest entry
        int64_t seenSeq = -1;  // sequence of the last Record that listed it
        int64_t refSeq = -1;   // newest frame that may hold an entry of it (it is reusable below the oldest)
        bool alive = false;
        bool used = false;  // false for a free slot
        // The last listed pose as given, while the body rests: a resting body listed at the same pose
        // again is unchanged without packing it.
        bool restingAsGiven = false;
        eng::Vector3 givenPosition;
        eng::Quaternion givenRotation;
    };
    void Push(uint32_t slot, Kind kind, const PackedBodyState& s);
    void DropOldest();
    void Trim();
    void ReleaseSlots();
    void Apply(uint32_t slot, Presence presence, const PackedBodyState* s);
    /// Puts every body the frame recorded into its state at that frame (present or gone).
    void ShowFrame(const Frame& f);
    int SlotFor(eng::SceneObject o, bool& created);
    const Entry& EntryAt(uint64_t global) const { return entries_[static_cast<size_t>(global - entryBase_)]; }

    double window_;
    size_t maxBytes_;
    std::deque<Frame> frames_;
    std::deque<Entry> entries_;
    uint64_t entryBase_ = 0;  // global index of entries_.front()
    int64_t seq_ = -1;        // sequence number of the newest frame
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<int32_t> slotOfObject_;  // by object index; -1 for none
    std::vector<int> released_;
    int64_t recordsSinceRelease_ = 0;
    uint64_t lastSerial_ = 0;
    bool haveSerial_ = false;

    bool viewing_ = false;
    int view_ = 0;
    std::vector<Shown> shown_;
    std::vector<uint8_t> changedMark_;
    std::vector<int> changed_;
};

}  // namespace game
