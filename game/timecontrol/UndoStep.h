#pragma once
// One undoable step: every content object the step changed, with how it was before and after, the
// whole copies needed to make destroyed or rebuilt objects again, and the object count around it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/timecontrol/ObjectState.h"

namespace game {

/// What opened a step: a placing, deleting or building action, the drop of an explosive (whose blast
/// joins it), or a blast (the blasts that follow it join it until the next action).
enum class UndoStepKind { Action, Explosive, Blast };

/// One object the step changed, known by its tracker id.
struct UndoEntry {
    uint32_t id = 0;
    /// Whether the object was in the scene when the step began / when it ended.
    bool existedBefore = false;
    bool existsAfter = false;
    ObjectState before;
    ObjectState after;
    /// Stash keys of its whole copies from before the step (it was destroyed or rebuilt) and from after
    /// it (taken when the step is undone); 0 when none.
    int beforeCopy = 0;
    int afterCopy = 0;
};

struct UndoStep {
    UndoStepKind kind = UndoStepKind::Action;
    std::string label;
    std::vector<UndoEntry> entries;
    /// The object count shown as "OB:" before and after the step.
    int objectCountBefore = 0;
    int objectCountAfter = 0;
    /// The turret manager's count of standing turrets before and after (-1 without a manager).
    int turretCountBefore = -1;
    int turretCountAfter = -1;
    /// Bytes of the entries' states (the copies are counted by the stash).
    size_t StateBytes() const {
        size_t b = sizeof(UndoStep) + label.capacity();
        for (const UndoEntry& e : entries) b += e.before.bytes() + e.after.bytes() + 2 * sizeof(int);
        return b;
    }
};

}  // namespace game
