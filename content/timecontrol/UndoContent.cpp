#include "content/timecontrol/UndoContent.h"

#include "content/camera_ui/HudStyle.h"
#include "content/core/UiBuild.h"
#include "game/timecontrol/UndoHistory.h"

namespace content {

namespace {

// Steps kept and the memory they may take; the oldest steps go first beyond either.
constexpr int kUndoSteps = 64;
constexpr size_t kUndoBytes = 128u << 20;
// In the column of the prop-panel openers, under its two buttons (which end at y = -218); the column's
// right edge is 146 units from the screen's.
constexpr float kTop = -230, kRight = -146;
constexpr eng::Vector2 kButton{62, 44};
constexpr float kGap = 8;

}  // namespace

void BuildUndoControls(eng::Engine& e, GameSceneContext& scene) {
    eng::SceneObject holder = e.CreateObject(game::UndoHistory::kObjectName);
    auto history = holder.AddComponent<game::UndoHistory>();
    history->maxSteps = kUndoSteps;
    history->maxBytes = kUndoBytes;
    if (!scene.canvas) return;
    history->undoButton = hud::Button(
        e, "Undo", ui::UnderPanels(scene.canvas), {1, 1}, {kRight - kButton.x - kGap, kTop}, kButton, "Undo",
        hud::kButtonDark,
        [history] {
            if (history) history->Undo();
        },
        17);
    history->redoButton = hud::Button(
        e, "Redo", ui::UnderPanels(scene.canvas), {1, 1}, {kRight, kTop}, kButton, "Redo", hud::kButtonDark,
        [history] {
            if (history) history->Redo();
        },
        17);
    // The keys, right under the two buttons and no wider than they are, so that no panel opened
    // beside them runs over it; what undo leaves alone is told in "How to play". Large enough to read
    // at 800x480.
    auto hint =
        ui::Label(e, "UndoHint", ui::UnderPanels(scene.canvas), {1, 1}, {kRight, kTop - kButton.y - 3},
                  {2 * kButton.x + kGap, 24}, "Ctrl+Z / Ctrl+Y", 17, eng::TextAnchor::UpperCenter);
    hint->color = hud::kSoftText;
    hint->outline = {0, 0, 0, 0.55f};
}

}  // namespace content
