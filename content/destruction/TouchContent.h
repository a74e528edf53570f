#pragma once
// The grabbing hand of the touch mode: the anchor template "TouchAnchor" (a small glowing bead on a
// kinematic body with the spring that holds a grabbed body, and the line drawn to it) and the scene's
// "TouchPhysics" object, switched on by the placement controller's touch mode.

#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kTouchAnchorTemplate = "TouchAnchor";

void RegisterTouchTemplates(eng::Engine& e);
/// The inactive touch tool of a game scene; returns its object.
eng::SceneObject BuildTouchTool(eng::Engine& e);

}  // namespace content
