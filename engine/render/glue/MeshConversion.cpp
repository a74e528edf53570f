/*
 * Copies positions, normals, uvs and indices in both directions; bounds are computed on the way in
 * and left behind on the way out.
 */
#include "engine/render/glue/MeshConversion.h"

namespace eng {

MeshData ToEngineMesh(const gfx::MeshData& mesh) {
    MeshData out;
    out.positions = mesh.positions;
    out.normals = mesh.normals;
    out.uvs = mesh.uvs;
    out.indices = mesh.indices;
    out.ComputeBounds();
    return out;
}

gfx::MeshData ToGfxMesh(const MeshData& mesh) {
    gfx::MeshData out;
    out.positions = mesh.positions;
    out.normals = mesh.normals;
    out.uvs = mesh.uvs;
    out.indices = mesh.indices;
    return out;
}

}  // namespace eng
