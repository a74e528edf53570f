#pragma once
// The ground beyond the play floor: a wide, collider-free plane just under the floor's top with the
// same checker, so the floor runs on into the distance haze instead of ending at a visible edge.

#include "engine_api/Engine.h"

namespace content {

/// Adds the far ground around a floor whose top is at y = 0 and whose checker repeats every
/// `tileSize` units (centred on the origin like the floor).
void BuildFarGround(eng::Engine& e, float tileSize);

}  // namespace content
