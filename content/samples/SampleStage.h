#pragma once
// What every sample scene stands on: the day sky, a grass floor, the sun, a camera that flies from the
// joysticks (with both joysticks on screen) and a caption naming the capability shown.

#include <string>

#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}

namespace content {

/// Builds the stage in the current scene with the camera at `cameraAt` looking at `lookAt`, and the
/// caption "<b>title</b>: blurb" at the top of the screen on the canvas "SampleCanvas" (with the
/// "Movement" and "Rotate" joysticks unless `joysticks` is false). Returns the camera object.
eng::SceneObject BuildSampleStage(eng::Engine& engine, const std::string& title, const std::string& blurb,
                                  eng::Vector3 cameraAt, eng::Vector3 lookAt, bool joysticks = true);

/// A cube of `size` at `at` in `color`, with a rigid body unless `dynamic` is false.
eng::SceneObject SampleBlock(eng::Engine& engine, eng::Vector3 at, eng::Color color,
                             eng::Vector3 size = {1, 1, 1}, bool dynamic = true);

}  // namespace content
