#pragma once
// Geometry of conveyor pieces: boxes of a given cross-section swept along a centre line (the belt top
// of the piece), for the frame, the belt, the side rails and the piece's collider.

#include <vector>

#include "engine_api/Graphics.h"
#include "engine_api/Math.h"

namespace content::conveyor {

/// A rectangle across the centre line: from `left` to `right` (signed offsets along the side
/// direction) and from `bottom` to `top` (offsets along the section's up).
struct Section {
    float left, right, bottom, top;
};

/// Appends a closed box swept along `path` (at least two points; the section's up is square to the
/// path and to the horizontal side direction) to `mesh`, with flat normals and uvs that run along the
/// path in units of length.
void AppendSweep(eng::MeshData& mesh, const std::vector<eng::Vector3>& path, Section section);

/// Sweeps of several sections in one mesh.
eng::Mesh SweepMesh(const std::vector<eng::Vector3>& path, const std::vector<Section>& sections);

/// A box in the path's frame: centre, turn and edge lengths (x across the path, y up, z along it).
struct SweptBox {
    eng::Vector3 center;
    eng::Quaternion rotation;
    eng::Vector3 size;
};

/// Boxes that cover the sweep of `section` along `path`, one per segment; where the path bends, each
/// box runs on past the joint far enough to close the gap on the outside of the bend. Colliders made
/// of these are far cheaper for bodies to rest and slide on than the sweep's triangles.
std::vector<SweptBox> SweepBoxes(const std::vector<eng::Vector3>& path, Section section);

/// The horizontal side direction (to the right of travel) at point `i` of `path`.
eng::Vector3 SideAt(const std::vector<eng::Vector3>& path, size_t i);
/// The travel direction at point `i` of `path` (mean of the neighbouring segments).
eng::Vector3 TangentAt(const std::vector<eng::Vector3>& path, size_t i);

}  // namespace content::conveyor
