#pragma once
// Internal: the triangles of a projected decal. Surface triangles are brought into the projector's own
// frame (x, y across, projecting along +z), those that face the projector are clipped to its box, and
// each clipped polygon becomes triangles with uvs across the box (0..1 from -x to +x and -y to +y).

#include <vector>

#include "engine_api/Graphics.h"
#include "engine_api/Math.h"

namespace eng {

/// One vertex of a projected decal in the projector's frame.
struct DecalVertex {
    Vector3 position;
    Vector2 uv;
    /// Opacity from how squarely the surface faces the projector (0..1).
    float alpha = 1;
};

struct DecalBox {
    /// Projector pose in the world.
    Vector3 position;
    Quaternion rotation;
    /// Half the box size along the projector's x, y and z.
    Vector3 halfExtents{1, 1, 0.5f};
};

/// Surfaces turned further than this from the projector's direction (as a cosine) get no mark.
inline constexpr float kDecalMinFacing = 0.15f;
/// Most vertices one decal keeps; triangles beyond it are dropped.
inline constexpr size_t kDecalMaxVertices = 1536;

/// Appends the decal triangles on `mesh` drawn with `meshToWorld` to `out` (three vertices per
/// triangle). Returns the number of triangles added.
size_t ProjectDecal(const MeshData& mesh, const Matrix4x4& meshToWorld, const DecalBox& box,
                    std::vector<DecalVertex>& out);

}  // namespace eng
