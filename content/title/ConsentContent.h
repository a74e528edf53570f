#pragma once
// The title screen's consent question: the controller with its privacy links and the button that asks
// again ("OpenGdpr").

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

namespace content {

/// Adds the consent controller to the title scene; `openButton` is the reopen button, already placed.
void BuildConsent(eng::Engine& engine, eng::SceneObject openButton);

}  // namespace content
