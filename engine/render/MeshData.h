#pragma once
// Triangle mesh geometry on the CPU, before upload.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine_api/Math.h"

namespace eng::gfx {

/// Indexed triangles; normals and uvs are per vertex and either empty or as long as `positions`.
/// Winding: for each triangle (a, b, c), Cross(b - a, c - a) points out of the surface.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;

    /// Number of triangles.
    size_t TriangleCount() const { return indices.size() / 3; }
    /// True when indices are in range, the count is a multiple of 3 and attribute arrays match.
    bool IsValid() const;
    /// Replaces the normals by area-weighted face normals (smooth across shared vertices).
    void RecalculateNormals();
    /// Axis-aligned bounds of the positions; both zero for an empty mesh.
    void GetBounds(Vector3& min, Vector3& max) const;
};

}  // namespace eng::gfx
