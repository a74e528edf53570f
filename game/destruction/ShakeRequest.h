#pragma once
// Delivers a camera-shake request from an explosion to the camera rig (the object tagged "Camera").

#include <string>

namespace eng {
class Engine;
}

namespace game {

/// Calls ShakeCamera(mode) on the IShakeCamera component of the object tagged "Camera". Returns false
/// (and does nothing) when there is no such object or it has no such component.
bool RequestCameraShake(eng::Engine& engine, const std::string& mode);

}  // namespace game
