#pragma once
// Undo and redo of the player's actions. A step opens when an action begins (a placement, a delete,
// a throw, a structure build, a conveyor piece, the drop of an explosive, or a blast) and holds until
// the next one: it records every content object that changed meanwhile (moved, woken, created,
// destroyed or rebuilt, so a blast's whole aftermath with the TNT it set off and the pieces it broke
// loose), with whole copies of the destroyed and rebuilt ones. Undo puts them back as they were,
// velocities and the object count "OB:" included; redo brings the step's outcome back. Purchases and
// saved files are outside the scene and never undone. Ctrl+Z / Ctrl+Y, or the "Undo" and "Redo" buttons.

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine_api/Component.h"
#include "game/timecontrol/ObjectStash.h"
#include "game/timecontrol/SceneTracker.h"
#include "game/timecontrol/UndoStep.h"

namespace game {

class UndoHistory : public eng::ComponentT<UndoHistory> {
  public:
    /// The name of the scene object that carries the history.
    static constexpr const char* kObjectName = "UndoHistory";

    /// Most steps kept; the oldest go first beyond it (designer value).
    int maxSteps = 64;
    /// Most bytes the steps and their copies may take; the oldest go first beyond it (designer value).
    size_t maxBytes = 128u << 20;
    /// The "Undo" and "Redo" buttons: not interactable while there is nothing to undo / redo.
    eng::SceneObject undoButton;
    eng::SceneObject redoButton;

    UndoHistory() = default;
    /// A copy starts with an empty history.
    UndoHistory(const UndoHistory& o);

    /// The history of the scene, or none (scenes without one: nothing is recorded).
    static eng::Ref<UndoHistory> Of(eng::Engine& engine);
    /// A player action begins: opens a step (closing the one before). Call before the action changes
    /// anything. Nothing without a history.
    static void BeginAction(eng::Engine& engine, UndoStepKind kind, const std::string& label);
    /// A blast is about to act: it joins the open step when that is a blast or an explosive's drop,
    /// and opens a blast step otherwise.
    void NoteBlast();
    /// `obj` is about to be rebuilt (a component added, pieces detached, damage taken): its root is
    /// copied whole the first time in the open step, so undo can make it again as it was.
    void NoteChange(eng::SceneObject obj);

    /// Opens a step of `kind`, closing the open one first.
    void OpenStep(UndoStepKind kind, std::string label);
    /// Undoes the latest step (closing the open one first); false when there is none.
    bool Undo();
    /// Redoes the latest undone step; false when there is none (an action since clears them).
    bool Redo();
    /// Something to undo / redo.
    bool CanUndo() const { return open_.active || !undo_.empty(); }
    bool CanRedo() const { return !open_.active && !redo_.empty(); }
    /// Closed steps that can be undone / redone.
    int undoCount() const { return static_cast<int>(undo_.size()); }
    int redoCount() const { return static_cast<int>(redo_.size()); }
    /// True while a step is open.
    bool stepOpen() const { return open_.active; }
    /// Label of the latest undoable step ("" when none).
    std::string lastLabel() const;
    /// Bytes held: the steps' states, the copies, the open step's snapshot and the id tables.
    size_t bytes() const;

    void Awake() override;
    void OnDestroy() override;
    /// Ctrl+Z / Ctrl+Y.
    void Update() override;
    /// Keeps the buttons' look in step with what can be undone and redone.
    void LateUpdate() override;

  private:
    struct Open {
        bool active = false;
        UndoStepKind kind = UndoStepKind::Action;
        std::string label;
        std::vector<SceneTracker::Entry> opening;
        std::unordered_map<uint32_t, int> copies;
        int objectCount = 0;
        int turretCount = -1;
        bool Began(uint32_t id) const;
    };
    /// Ends the open step, keeping it when it changed anything.
    void CloseStep();
    /// Copies the root of an object about to be destroyed when the open step began with it.
    void OnObjectDestroying(eng::SceneObject obj);
    void KeepCopy(eng::SceneObject root);
    /// Takes an object out of the scene now (no physics from here on) and destroys it.
    void Remove(eng::SceneObject obj);
    void ReleaseCopies(UndoStep& step);
    /// The turret manager's count now (-1 without one).
    int TurretCount();
    /// Turrets made again join the turret manager (its weapon, its firing), whose count goes back to
    /// `count`; limited props made again take their slot in the placement controller again.
    void Reconcile(const std::vector<eng::SceneObject>& made, int count);
    void Trim();
    void SetInteractable(eng::SceneObject button, bool on);

    SceneTracker tracker_;
    ObjectStash stash_;
    Open open_;
    std::deque<UndoStep> undo_;
    std::vector<UndoStep> redo_;
    int destroyListener_ = 0;
};

}  // namespace game
