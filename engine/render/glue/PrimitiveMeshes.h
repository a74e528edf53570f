#pragma once
// The built-in meshes behind Graphics::Primitive, built on the CPU (no GL needed).

#include "engine_api/Graphics.h"

namespace eng {

/// Builds a new primitive mesh, centred on the origin with normals, uvs and bounds: box 1x1x1,
/// sphere of diameter 1, cylinder and capsule of height 2 and diameter 1, cone of height 1 and
/// diameter 1, wedge filling half of the unit box (high at +Z), plane 10x10 facing +Y split into
/// 10x10 cells, quad 1x1 in the XY plane facing -Z (towards a camera looking along +Z).
Mesh BuildPrimitiveMesh(PrimitiveType type);
/// The object name CreatePrimitive gives a primitive ("Cube", "Sphere", ...); never null.
const char* PrimitiveName(PrimitiveType type);

/// The eight built-in meshes, built once and shared by whoever asks.
class PrimitiveMeshes {
  public:
    PrimitiveMeshes();
    /// The shared mesh of `type`; valid for the lifetime of this set (and beyond, while held).
    const Mesh& Get(PrimitiveType type) const;

  private:
    Mesh meshes_[8];
};

}  // namespace eng
