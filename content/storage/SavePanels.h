#pragma once
// The game scene's save and load interface: the level store object, the slot panels with their
// confirmation dialogs, the free-name save panel, and the buttons that open them.

namespace eng {
class Engine;
}

namespace content {

struct GameSceneContext;

/// Number of save and load slots ("SaveSlot1".., "LoadSlot1"..).
inline constexpr int kSaveSlotCount = 5;

/// Adds the level store, the save and load panels (inactive at start) and their open buttons.
void BuildSavePanels(eng::Engine& engine, GameSceneContext& scene);

}  // namespace content
