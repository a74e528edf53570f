#pragma once
// The scene's budget values (bodies per quality level, live explosives) and the explosive and effect
// templates whose copies count toward the explosive cap.

#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}

namespace content {

/// Puts the scene's budget on the placement controller's template.
void AddSceneBudget(eng::SceneObject controllerTemplate);
/// Marks every explosive and explosion-effect template registered so far as counted; run after the
/// templates exist.
void MarkCountedExplosives(eng::Engine& e);

}  // namespace content
