#include "content/timecontrol/UndoContent.h"

#include "content/camera_ui/HudStyle.h"
#include "game/timecontrol/UndoHistory.h"

namespace content {

namespace {

// Steps kept and the memory they may take; the oldest steps go first beyond either.
constexpr int kUndoSteps = 64;
constexpr size_t kUndoBytes = 128u << 20;
// Under the "Explosives" opener in the left column (which ends at y = -146).
constexpr float kTop = -156;
constexpr eng::Vector2 kButton{84, 44};
constexpr float kLeft = 16, kGap = 8;

}  // namespace

void BuildUndoControls(eng::Engine& e, GameSceneContext& scene) {
    eng::SceneObject holder = e.CreateObject(game::UndoHistory::kObjectName);
    auto history = holder.AddComponent<game::UndoHistory>();
    history->maxSteps = kUndoSteps;
    history->maxBytes = kUndoBytes;
    if (!scene.canvas) return;
    history->undoButton = hud::Button(e, "Undo", scene.canvas, {0, 1}, {kLeft, kTop}, kButton, "Undo",
                                      hud::kButtonDark, [history] {
                                          if (history) history->Undo();
                                      });
    history->redoButton = hud::Button(e, "Redo", scene.canvas, {0, 1}, {kLeft + kButton.x + kGap, kTop},
                                      kButton, "Redo", hud::kButtonDark, [history] {
                                          if (history) history->Redo();
                                      });
    auto hint = ui::Label(e, "UndoHint", scene.canvas, {0, 1}, {kLeft + 2, kTop - kButton.y - 2}, {200, 20},
                          "Ctrl+Z / Ctrl+Y. Purchases and saves stay.", 13);
    hint->color = hud::kSoftText;
    hint->outline = {0, 0, 0, 0.7f};
}

}  // namespace content
