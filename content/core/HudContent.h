#pragma once
// The game scene's heads-up parts of the placement controller: the "OB:" read-out, the drag hint
// and the mode bar along the bottom of the screen.

#include "engine_api/Component.h"
#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}
namespace game {
class createCube;
}

namespace content {

/// The object-count read-out in the top-left corner.
void BuildObjectCount(eng::Engine& engine, eng::SceneObject canvas);
/// The hint shown in the drag modes; returned inactive.
eng::SceneObject BuildDragHint(eng::Engine& engine, eng::SceneObject canvas);
/// One button per placement mode, named "Mode" + the mode's name, calling ChangeMode.
void BuildModeBar(eng::Engine& engine, eng::SceneObject canvas, eng::Ref<game::createCube> controller);

}  // namespace content
