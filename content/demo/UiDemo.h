#pragma once
// A canvas that shows every widget kind, for the interface demo scene.

#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}

namespace content {

/// Builds the demo canvas in the current scene: a button with a click counter, a toggle group, a
/// slider with its value, a label with markup, a text field and the "Movement" and "Rotate" joysticks.
/// Returns the canvas object. Pressable names: DemoButton, DemoEasy, DemoNormal, DemoHard, DemoSlider,
/// DemoName.
eng::SceneObject BuildUiDemo(eng::Engine& engine);

}  // namespace content
