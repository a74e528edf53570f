#pragma once
// The load screen scene ("Intro"): every saved game as a button, and a button that starts a new game.

namespace eng {
class Engine;
}

namespace content {

/// The template of one saved-game row of the load screen.
inline constexpr const char* kSavedGameRowTemplate = "SavedGameRow";

/// Registers the saved-game row template.
void RegisterIntroTemplates(eng::Engine& engine);
/// Builds the load screen.
void BuildIntroScene(eng::Engine& engine);

}  // namespace content
