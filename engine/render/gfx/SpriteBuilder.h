#pragma once
// Internal: turns lines, particles and decals into camera-facing triangles (no GL needed).

#include <vector>

#include "engine/render/RenderList.h"

namespace eng::gfx {

/// One streamed vertex: position, uv, colour (9 floats).
struct SpriteVertex {
    float x, y, z, u, v, r, g, b, a;
};

/// Appends triangle lists (6 vertices per quad) to a vertex vector.
class SpriteBuilder {
  public:
    /// A ribbon of `line.width` along the points, turned to face `cameraPos`; fewer than 2 points add
    /// nothing.
    static void AppendLine(std::vector<SpriteVertex>& out, const LineStrip& line, Vector3 cameraPos);
    /// A quad of `p.size` spanned by the camera's right and up axes, rotated by p.rotation.
    static void AppendParticle(std::vector<SpriteVertex>& out, const BillboardParticle& p, Vector3 right,
                               Vector3 up);
    /// A quad lying on the surface with normal d.normal, lifted slightly off it.
    static void AppendDecal(std::vector<SpriteVertex>& out, const Decal& d);
    /// Decal triangles already projected onto their surfaces, as they are.
    static void AppendDecalTriangles(std::vector<SpriteVertex>& out,
                                     const std::vector<DecalTriangleVertex>& triangles);
};

}  // namespace eng::gfx
