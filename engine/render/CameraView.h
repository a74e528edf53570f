#pragma once
// The pose and lens of a camera, as the renderer and the camera maths see it.

#include "engine_api/Math.h"

namespace eng::gfx {

/// A perspective camera: where it is, where it looks (+Z of `rotation`), its lens and its viewport.
struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;  ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int viewportWidth = 1280;  ///< pixels
    int viewportHeight = 720;  ///< pixels
};

}  // namespace eng::gfx
