/*
 * Copies a camera component's pose and lens into the plain struct the renderer works with, and
 * picks the screen size for it.
 */
#include "engine/render/glue/CameraViewOf.h"

#include "engine_api/Engine.h"

namespace eng {

// The camera must be attached to an object; Camera's own methods test that before coming here.
gfx::CameraView CameraViewOf(const Camera& camera, int width, int height) {
    gfx::CameraView v;
    SceneObject o = camera.gameObject();
    v.position = o.position();
    v.rotation = o.rotation();
    v.fieldOfView = camera.fieldOfView;
    v.nearClip = camera.nearClipPlane;
    v.farClip = camera.farClipPlane;
    v.viewportWidth = width;
    v.viewportHeight = height;
    return v;
}

Vector2 EngineScreenSize(Engine& engine) {
    Vector2 s = engine.graphics().screenSize();
    // One zero side, as in 0 x 600, is enough to fall back to the options.
    if (s.x > 0 && s.y > 0) return s;
    return {static_cast<float>(engine.options().width), static_cast<float>(engine.options().height)};
}

}  // namespace eng
