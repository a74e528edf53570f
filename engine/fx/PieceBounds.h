#pragma once
// Bounds of demolition pieces in their structure's space and which pieces touch face to face.

#include <vector>

#include "engine_api/Math.h"
#include "engine_api/SceneObject.h"

namespace eng::fx {

/// An axis-aligned box.
struct Box {
    Vector3 min, max;
};

/// Bounds of the colliders of `piece` in the local space of `structure` (box colliders exactly, spheres
/// and capsules by their enclosing box; a unit box around the piece when it has no collider).
Box PieceBoundsIn(SceneObject piece, SceneObject structure);

/// For each box, the indices of the boxes it touches face to face: their overlap, widened by
/// `tolerance`, is non-empty on every axis and wider than `tolerance` on at least two.
std::vector<std::vector<int>> FaceAdjacency(const std::vector<Box>& boxes, float tolerance);

}  // namespace eng::fx
