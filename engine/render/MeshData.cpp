/*
 * Checks indexed triangle meshes, rebuilds their vertex normals and measures their bounds.
 */
#include "engine/render/MeshData.h"

namespace eng::gfx {

bool MeshData::IsValid() const {
    if (indices.size() % 3 != 0) return false;
    if (!normals.empty() && normals.size() != positions.size()) return false;
    if (!uvs.empty() && uvs.size() != positions.size()) return false;
    for (uint32_t i : indices)
        if (i >= positions.size()) return false;
    return true;
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vector3{});
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left unnormalised on purpose: the cross product is twice the triangle's area long, so a
        // triangle of area 2 pulls a shared vertex's normal twice as hard as one of area 1.
        Vector3 n = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) {
        n = n.Normalized();
        // Vertices without a usable triangle, or whose normals cancel out, get an upward normal
        // instead of a zero one.
        if (n.SqrMagnitude() == 0) n = Vector3::Up();
    }
}

void MeshData::GetBounds(Vector3& min, Vector3& max) const {
    if (positions.empty()) {
        min = max = Vector3{};
        return;
    }
    // Starting from a real point keeps the origin out of the bounds when the mesh lies away from
    // it.
    min = max = positions[0];
    for (const Vector3& p : positions)
        for (int i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], p[i]);
            max[i] = std::max(max[i], p[i]);
        }
}

}  // namespace eng::gfx
