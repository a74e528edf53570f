// Screen projections of the camera component, on the size of the screen it draws to.

#include "engine/render/CameraMath.h"
#include "engine/render/glue/CameraViewOf.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {
gfx::CameraView ScreenView(const Camera& camera) {
    Vector2 s = EngineScreenSize(camera.engine());
    return CameraViewOf(camera, static_cast<int>(s.x), static_cast<int>(s.y));
}
}  // namespace

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    if (!gameObject()) return {};
    return gfx::ScreenPointToRay(ScreenView(*this), screenPoint);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    if (!gameObject()) return {};
    return gfx::WorldToScreenPoint(ScreenView(*this), world);
}

}  // namespace eng
