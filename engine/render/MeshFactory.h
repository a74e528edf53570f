#pragma once
// Procedural primitive meshes, centred on the origin, +Y up. UVs run 0..1 over each face or around
// each surface of revolution.

#include "engine/render/MeshData.h"
#include "engine_api/Math.h"

namespace eng::gfx {

/// Builds primitive meshes on the CPU; upload them with Renderer::CreateMesh.
class MeshFactory {
  public:
    /// Axis-aligned box with the given edge lengths, one flat-shaded quad per face.
    static MeshData Box(Vector3 size = Vector3::One());
    /// UV sphere of the given radius; slices >= 3, stacks >= 2 (smaller values are raised).
    static MeshData Sphere(float radius = 0.5f, int slices = 24, int stacks = 16);
    /// Capped cylinder along Y.
    static MeshData Cylinder(float radius = 0.5f, float height = 2.0f, int slices = 24);
    /// Capsule along Y; `height` is the full height including both hemispheres (at least 2 * radius).
    static MeshData Capsule(float radius = 0.5f, float height = 2.0f, int slices = 24, int capStacks = 8);
    /// Cone along Y with its base at -height/2 and its apex at +height/2.
    static MeshData Cone(float radius = 0.5f, float height = 1.0f, int slices = 24);
    /// Ramp filling half of the box `size`: full height at +Z, zero height at -Z, slope facing up and -Z.
    static MeshData Wedge(Vector3 size = Vector3::One());
    /// Flat quad in the XZ plane facing +Y, split into `subdivisions` x `subdivisions` cells;
    /// UVs span 0..uvScale.
    static MeshData Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 10,
                          float uvScale = 1.0f);
    /// Appends `src` transformed by `transform` (normals rotated, renormalised) to `dst`.
    static void Append(MeshData& dst, const MeshData& src, const Matrix4x4& transform);
};

}  // namespace eng::gfx
