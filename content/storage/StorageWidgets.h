#pragma once
// Small builders for the storage part's interface: panels, labels, buttons and a text field.

#include <functional>
#include <string>
#include <vector>

#include "engine_api/Math.h"
#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}

namespace content {

/// Where an element sits in its parent: anchor point (0..1), offset and size in reference pixels.
struct Placement {
    eng::Vector2 anchor{0.5f, 0.5f};
    eng::Vector2 offset;
    eng::Vector2 size{100, 100};
};

/// A rounded panel with a background colour.
eng::SceneObject MakePanel(eng::Engine& e, eng::SceneObject parent, const std::string& name, Placement at,
                           eng::Color color);
/// A text label that fills `at`.
eng::SceneObject MakeLabel(eng::Engine& e, eng::SceneObject parent, const std::string& name,
                           const std::string& text, Placement at, float fontSize);
/// A button showing `label` in its child "Text", calling `onClick` when pressed.
eng::SceneObject MakeButton(eng::Engine& e, eng::SceneObject parent, const std::string& name,
                            const std::string& label, Placement at, std::function<void()> onClick,
                            eng::Color color = {0.98f, 0.62f, 0.18f, 1});
/// Most characters a text field takes (a saved game's name).
inline constexpr int kTextFieldCharacterLimit = 40;

/// The scenes a saved game may send the player to.
inline std::vector<std::string> SavedGameScenes() {
    return {"game"};
}

/// A one-line text field with a placeholder, taking at most kTextFieldCharacterLimit characters.
eng::SceneObject MakeTextField(eng::Engine& e, eng::SceneObject parent, const std::string& name,
                               const std::string& placeholder, Placement at);

}  // namespace content
