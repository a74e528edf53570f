#pragma once
// The title scene (build index 0).

namespace eng {
class Engine;
}

namespace content {
void BuildTitleScene(eng::Engine& engine);
}  // namespace content
