#pragma once
// The "demo" scene: lit, shadowed shapes under the day sky, every widget kind, both joysticks and a
// looping sound. The place to look at the engine's window, renderer, interface and sound together.

namespace eng {
class Engine;
}

namespace content {
void BuildDemoScene(eng::Engine& engine);
}  // namespace content
