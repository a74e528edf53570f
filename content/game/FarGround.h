#pragma once
// The ground beyond the play floor: a wide, collider-free plane just under the floor's top with the
// same checker, so the floor runs on into the distance haze instead of ending at a visible edge.

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace content {

/// Adds the far ground around a floor whose top is at y = 0 and whose checker repeats every
/// `tileSize` units (centred on the origin like the floor).
void BuildFarGround(eng::Engine& e, float tileSize);
/// The same under `parent` (built as a template part when `parent` is a template), with `material`
/// instead of the play floor's checker when given.
void BuildFarGround(eng::Engine& e, float tileSize, eng::SceneObject parent,
                    eng::MaterialRef material = nullptr);

}  // namespace content
