/*
 * Turns player actions into steps by comparing two snapshots of the scene. OpenStep takes the
 * first; while the step is open, KeepCopy stores whole copies of objects about to be destroyed or
 * rebuilt; CloseStep takes the second and keeps the differences. Steps then move between undo_ and
 * redo_, and their entries hold stash copies by key, with 0 for none. Tracker ids tie a step to
 * its objects even after one has been made again. Undo and Redo both close the open step first, so
 * they work on finished steps alone.
 */
#include "game/timecontrol/UndoHistory.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/WeaponController.h"
#include "engine_api/Widgets.h"
#include "game/core/LimitController.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"

namespace game {

namespace {

/// Position, rotation and velocity changes below this count as unchanged.
constexpr float kTolerance = 1e-5f;

}  // namespace

// The stash, the tracker, the steps and the listener number stay at their defaults: stash keys
// mean something only in the stash that gave them out.
UndoHistory::UndoHistory(const UndoHistory& o)
    : ComponentT<UndoHistory>(o),
      maxSteps(o.maxSteps),
      maxBytes(o.maxBytes),
      undoButton(o.undoButton),
      redoButton(o.redoButton) {}

// Binary search, so `opening` must stay in the ascending id order CaptureAll gives it.
bool UndoHistory::Open::Began(uint32_t id) const {
    auto it = std::lower_bound(opening.begin(), opening.end(), id,
                               [](const SceneTracker::Entry& e, uint32_t v) { return e.id < v; });
    return it != opening.end() && it->id == id;
}

eng::Ref<UndoHistory> UndoHistory::Of(eng::Engine& engine) {
    return engine.Find(kObjectName).GetComponent<UndoHistory>();
}

void UndoHistory::BeginAction(eng::Engine& engine, UndoStepKind kind, const std::string& label) {
    if (eng::Ref<UndoHistory> h = Of(engine)) h->OpenStep(kind, label);
}

void UndoHistory::Awake() {
    eng::Ref<UndoHistory> self(this);
    // The listener holds a reference it checks at each call, not a bare `this`.
    destroyListener_ = engine().AddDestroyListener([self](eng::SceneObject obj) {
        if (UndoHistory* h = self.get()) h->OnObjectDestroying(obj);
    });
    eng::Engine* e = &engine();
    eng::ReportStatics& r = e->reportStatics();
    r.Add("undoSteps", [e] {
        eng::Ref<UndoHistory> h = Of(*e);
        return static_cast<int64_t>(h ? h->undoCount() : 0);
    });
    r.Add("redoSteps", [e] {
        eng::Ref<UndoHistory> h = Of(*e);
        return static_cast<int64_t>(h ? h->redoCount() : 0);
    });
    r.Add("undoBytes", [e] {
        eng::Ref<UndoHistory> h = Of(*e);
        return static_cast<int64_t>(h ? h->bytes() : 0);
    });
}

void UndoHistory::OnDestroy() {
    engine().RemoveDestroyListener(destroyListener_);
    destroyListener_ = 0;
    stash_.Clear();
}

void UndoHistory::Update() {
    eng::Input& in = engine().input();
    if (!in.GetKey("LeftCtrl") && !in.GetKey("RightCtrl")) return;
    if (in.GetKeyDown("Z")) Undo();
    if (in.GetKeyDown("Y")) Redo();
}

void UndoHistory::LateUpdate() {
    SetInteractable(undoButton, CanUndo());
    SetInteractable(redoButton, CanRedo());
}

void UndoHistory::SetInteractable(eng::SceneObject button, bool on) {
    if (auto b = button.GetComponent<eng::Button>()) b->interactable = on;
}

void UndoHistory::NoteBlast() {
    // An explosive's drop and the blasts that follow it, with no other action between, are thus
    // undone together as one step.
    if (open_.active && (open_.kind == UndoStepKind::Blast || open_.kind == UndoStepKind::Explosive)) return;
    OpenStep(UndoStepKind::Blast, "Blast");
}

void UndoHistory::NoteChange(eng::SceneObject obj) {
    if (!open_.active || !obj) return;
    KeepCopy(obj.root());
}

void UndoHistory::KeepCopy(eng::SceneObject root) {
    uint32_t id = tracker_.FindId(root);
    // Skips roots without an id, roots made during the step (undo just removes those) and roots
    // already copied. The first copy must stand, because a later one would hold changes the step
    // itself made.
    if (id == 0 || !open_.Began(id) || open_.copies.count(id) != 0) return;
    open_.copies[id] = stash_.Keep(root);
}

void UndoHistory::OnObjectDestroying(eng::SceneObject obj) {
    if (open_.active) KeepCopy(obj.root());
}

void UndoHistory::OpenStep(UndoStepKind kind, std::string label) {
    // The old step has to take its closing snapshot before the new opening one replaces
    // open_.opening.
    if (open_.active) CloseStep();
    open_.active = true;
    open_.kind = kind;
    open_.label = std::move(label);
    open_.opening = tracker_.CaptureAll(engine());
    open_.copies.clear();
    open_.objectCount = createCube::materialCounter;
    open_.turretCount = TurretCount();
}

int UndoHistory::TurretCount() {
    auto controller = engine().Find("CreateCube").GetComponent<createCube>();
    return controller && controller->turretManager ? controller->turretManager->turretCount : -1;
}

void UndoHistory::Reconcile(const std::vector<eng::SceneObject>& made, int count) {
    auto controller = engine().Find("CreateCube").GetComponent<createCube>();
    if (!controller) return;
    // A limited prop made again takes its slot back: its removal freed the slot.
    for (eng::SceneObject o : made) LimitController::TakeSlotAgain(*controller, o);
    if (!controller->turretManager || count < 0) return;
    TurretManager& turrets = *controller->turretManager;
    for (eng::SceneObject o : made)
        if (o && o.GetComponent<eng::WeaponController>()) turrets.AddTurret(o);
    // Registering with none only counts one more and shows the count: start one below the step's own.
    turrets.turretCount = count - 1;
    turrets.AddTurret({});
}

void UndoHistory::CloseStep() {
    if (!open_.active) return;
    open_.active = false;
    std::vector<SceneTracker::Entry> now = tracker_.CaptureAll(engine());
    UndoStep step;
    step.kind = open_.kind;
    step.label = std::move(open_.label);
    step.objectCountBefore = open_.objectCount;
    step.objectCountAfter = createCube::materialCounter;
    step.turretCountBefore = open_.turretCount;
    step.turretCountAfter = TurretCount();
    // Hands the copy over to the entry: its key leaves open_.copies, so the release after the walk
    // cannot free a copy the step still needs.
    auto copyOf = [&](uint32_t id) {
        auto it = open_.copies.find(id);
        if (it == open_.copies.end()) return 0;
        int key = it->second;
        open_.copies.erase(it);
        return key;
    };
    // Both lists are in ascending id order: walk them together.
    size_t i = 0, j = 0;
    const std::vector<SceneTracker::Entry>& was = open_.opening;
    // With ids 2, 5 before and 5, 7 now, 2 was destroyed, 5 is compared and 7 was created. An
    // object both made and destroyed within the step is in neither list and leaves no entry.
    while (i < was.size() || j < now.size()) {
        UndoEntry e;
        if (j == now.size() || (i < was.size() && was[i].id < now[j].id)) {
            e.id = was[i].id;
            e.existedBefore = true;
            e.before = std::move(open_.opening[i++].state);
        } else if (i == was.size() || now[j].id < was[i].id) {
            e.id = now[j].id;
            e.existsAfter = true;
            e.after = std::move(now[j++].state);
        } else {
            // A copied object is kept in the step even when its state compares equal, since the
            // copy was taken for a rebuild that the state may not show.
            bool copied = open_.copies.count(was[i].id) != 0;
            if (!copied && !was[i].state.Differs(now[j].state, kTolerance)) {
                ++i, ++j;
                continue;
            }
            e.id = was[i].id;
            e.existedBefore = e.existsAfter = true;
            e.before = std::move(open_.opening[i++].state);
            e.after = std::move(now[j++].state);
        }
        e.beforeCopy = copyOf(e.id);
        step.entries.push_back(std::move(e));
    }
    for (auto& [id, key] : open_.copies) stash_.Release(key);
    open_.copies.clear();
    open_.opening.clear();
    open_.opening.shrink_to_fit();
    if (step.entries.empty() && step.objectCountBefore == step.objectCountAfter &&
        step.turretCountBefore == step.turretCountAfter)
        return;
    // A step that changed something ends the redo line. Its steps hold only keys, so their copies
    // must be released before the list is cleared.
    for (UndoStep& s : redo_) ReleaseCopies(s);
    redo_.clear();
    undo_.push_back(std::move(step));
    // Trimming comes before the ids are gathered, so that steps just dropped no longer keep theirs
    // known. redo_ is empty by now and needs no look.
    Trim();
    // Ids of objects that are gone stay known only while a step still names them.
    std::unordered_set<uint32_t> named;
    for (const UndoStep& s : undo_)
        for (const UndoEntry& e : s.entries) named.insert(e.id);
    tracker_.Prune([&named](uint32_t id) { return named.count(id) != 0; });
}

bool UndoHistory::Undo() {
    CloseStep();
    if (undo_.empty()) return false;
    UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    std::vector<eng::SceneObject> made;
    for (UndoEntry& e : step.entries) {
        eng::SceneObject live = tracker_.ObjectOf(e.id);
        if (!e.existedBefore) {
            // Made by the step: keep it whole for redo, then take it away.
            if (live) {
                // The copy is taken once, before the removal, and its key stays in the entry: a
                // second undo after a redo uses the same copy.
                if (!e.afterCopy) e.afterCopy = stash_.Keep(live);
                Remove(live);
            }
        } else if (e.beforeCopy) {
            // Destroyed or rebuilt by the step: made again from its copy.
            if (live) {
                if (!e.afterCopy) e.afterCopy = stash_.Keep(live);
                Remove(live);
            }
            made.push_back(stash_.Bring(e.beforeCopy, e.before));
            // Other steps name this object by id, so the id must lead to the new object before any
            // of them is undone or redone.
            tracker_.Rebind(e.id, made.back());
        } else if (live) {
            e.before.ApplyTo(live);
        }
    }
    // Written after the loop, so the step's own figure stands whatever making and removing objects
    // did to the counter.
    createCube::materialCounter = step.objectCountBefore;
    Reconcile(made, step.turretCountBefore);
    redo_.push_back(std::move(step));
    return true;
}

bool UndoHistory::Redo() {
    // If the open step changed anything, closing it clears redo_ and this returns false.
    CloseStep();
    if (redo_.empty()) return false;
    UndoStep step = std::move(redo_.back());
    redo_.pop_back();
    std::vector<eng::SceneObject> made;
    for (UndoEntry& e : step.entries) {
        eng::SceneObject live = tracker_.ObjectOf(e.id);
        if (!e.existsAfter) {
            // No copy is taken here: the entry still has its beforeCopy, if there was one, for the
            // next undo.
            if (live) Remove(live);
        } else if (e.afterCopy) {
            // An afterCopy exists once Undo has removed the object, so the step's outcome is made
            // again whole rather than by setting its state.
            if (live) Remove(live);
            made.push_back(stash_.Bring(e.afterCopy, e.after));
            tracker_.Rebind(e.id, made.back());
        } else if (live) {
            e.after.ApplyTo(live);
        }
    }
    createCube::materialCounter = step.objectCountAfter;
    Reconcile(made, step.turretCountAfter);
    undo_.push_back(std::move(step));
    return true;
}

void UndoHistory::Remove(eng::SceneObject obj) {
    obj.SetActive(false);
    // Undo and Redo get here with no step open, so the destroy listener keeps no copy of what they
    // remove.
    engine().Destroy(obj);
}

void UndoHistory::ReleaseCopies(UndoStep& step) {
    for (UndoEntry& e : step.entries) {
        stash_.Release(e.beforeCopy);
        stash_.Release(e.afterCopy);
        // Zeroed keys keep a copy from being released or counted twice.
        e.beforeCopy = e.afterCopy = 0;
    }
}

void UndoHistory::Trim() {
    auto stepBytes = [this](const UndoStep& s) {
        size_t b = s.StateBytes();
        for (const UndoEntry& e : s.entries) b += stash_.bytesOf(e.beforeCopy) + stash_.bytesOf(e.afterCopy);
        return b;
    };
    size_t total = 0;
    for (const UndoStep& s : undo_) total += stepBytes(s);
    // The newest step stays even when it alone is over maxBytes, so the last action can still be
    // undone.
    while (undo_.size() > 1 && (static_cast<int>(undo_.size()) > maxSteps || total > maxBytes)) {
        // Subtracted before the release, because stepBytes asks the stash for the sizes of copies
        // that are about to go.
        total -= stepBytes(undo_.front());
        ReleaseCopies(undo_.front());
        undo_.pop_front();
    }
}

std::string UndoHistory::lastLabel() const {
    if (open_.active) return open_.label;
    return undo_.empty() ? std::string() : undo_.back().label;
}

size_t UndoHistory::bytes() const {
    // The stash total already covers the copies of both lists and of the open step, so only state
    // bytes are added per step.
    size_t b = stash_.bytes() + tracker_.bytes();
    for (const UndoStep& s : undo_) b += s.StateBytes();
    for (const UndoStep& s : redo_) b += s.StateBytes();
    for (const SceneTracker::Entry& e : open_.opening) b += e.state.bytes() + sizeof(e.id);
    return b;
}

}  // namespace game
