#pragma once
// Builds the Bullet shape of one collider from its description and scale.

#include <memory>

#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btTriangleMesh;

namespace eng::phys::physics {

/// A built shape with the storage it refers to and its volume (used to spread a body's mass).
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;  ///< triangle data of mesh shapes
    float volume = 0;
};

class ShapeFactory {
  public:
    /// Builds the shape with the scale baked in; shape is null on bad input (logged).
    static BuiltShape Build(const ShapeDesc& desc, Vector3 scale);
};

}  // namespace eng::phys::physics
