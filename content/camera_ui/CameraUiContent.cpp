#include "content/camera_ui/CameraUiContent.h"

namespace content {
void RegisterCameraUiTemplates(eng::Engine&) {}
void BuildCameraUiScene(eng::Engine&, GameSceneContext&) {}
}  // namespace content
