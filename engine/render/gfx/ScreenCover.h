#pragma once
// Internal: how much of the screen a large solid receiver (a floor slab, a ground plane) hides, so
// that the sky behind it is not drawn there. The sky is one triangle over the whole screen at the
// far plane; on a CPU rasteriser even its pixels that fail the depth test cost time.

#include <glm/glm.hpp>

namespace eng::gfx {

/// Which sides of a mesh's bounding box it fills with triangles.
enum class BoxFill {
    None,       ///< anything else: its bounding box says nothing about what it hides
    Closed,     ///< all six faces of the box, wound outwards (a box mesh)
    FlatFront,  ///< one flat face, seen from the side its winding faces
};

/// How the triangles (`positions`, three indices each) fill the box [lo, hi]; `frontAxis` receives
/// the flat axis times the side the face's front looks to (+1 or -1 along it) for FlatFront.
BoxFill ClassifyBoxFill(const glm::vec3* positions, const unsigned* indices, size_t indexCount,
                        const glm::vec3& lo, const glm::vec3& hi, glm::vec3& frontAxis);

/// The number of rows of a `width` x `height` framebuffer, counted from the bottom, that the box
/// [lo, hi] under `model` hides across the whole width, seen from `camera` through `viewProj`
/// (0 when the camera is inside it, sees its flat face from the back, or it spans no whole row).
int CoveredBottomRows(const glm::mat4& viewProj, const glm::vec3& camera, const glm::mat4& model,
                      BoxFill fill, const glm::vec3& frontAxis, const glm::vec3& lo, const glm::vec3& hi,
                      int width, int height);

}  // namespace eng::gfx
