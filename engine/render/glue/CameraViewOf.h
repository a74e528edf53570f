#pragma once
// The renderer's view of a camera component.

#include "engine/render/CameraView.h"
#include "engine_api/Graphics.h"

namespace eng {

/// The camera's world pose and lens with a viewport of `width` x `height` pixels.
gfx::CameraView CameraViewOf(const Camera& camera, int width, int height);
/// The screen the cameras of `engine` draw to: the graphics system's size, else the engine's options.
Vector2 EngineScreenSize(Engine& engine);

}  // namespace eng
