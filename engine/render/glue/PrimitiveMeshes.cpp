/*
 * Generates the built-in shapes on the CPU and converts them to game-facing meshes with bounds.
 * PrimitiveMeshes builds the whole set in its constructor and then hands out the same shared
 * pointers, so the resource cache, which keys on the address, uploads a shape once however many
 * objects use it.
 */
#include "engine/render/glue/PrimitiveMeshes.h"

#include "engine/render/MeshFactory.h"
#include "engine/render/glue/MeshConversion.h"
#include "engine_api/Check.h"

namespace eng {

namespace {

gfx::MeshData Quad() {
    gfx::MeshData q;
    // Corners run from lower left to upper right and on to upper left. For the first triangle 0,
    // 2, 1 the edges are (1, 1, 0) and (1, 0, 0), whose cross product is (0, 0, -1), agreeing with
    // the normals.
    q.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    q.normals.assign(4, Vector3::Back());
    q.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Cross(b - a, c - a) must point along -Z, out of the visible face.
    q.indices = {0, 2, 1, 0, 3, 2};
    return q;
}

gfx::MeshData Build(PrimitiveType type) {
    using gfx::MeshFactory;
    switch (type) {
        case PrimitiveType::Cube:
            return MeshFactory::Box();
        case PrimitiveType::Sphere:
            return MeshFactory::Sphere(0.5f, 24, 16);
        case PrimitiveType::Cylinder:
            return MeshFactory::Cylinder(0.5f, 2.0f, 24);
        case PrimitiveType::Capsule:
            return MeshFactory::Capsule(0.5f, 2.0f, 24, 8);
        case PrimitiveType::Cone:
            return MeshFactory::Cone(0.5f, 1.0f, 24);
        case PrimitiveType::Wedge:
            return MeshFactory::Wedge();
        case PrimitiveType::Plane:
            return MeshFactory::Plane(10, 10, 10, 1);
        case PrimitiveType::Quad:
            return Quad();
    }
    ENG_CHECK(!"unknown primitive type", MeshFactory::Box());
    return MeshFactory::Box();
}

}  // namespace

// Makes a new object on each call, which the resource cache treats as a separate mesh.
Mesh BuildPrimitiveMesh(PrimitiveType type) {
    return std::make_shared<const MeshData>(ToEngineMesh(Build(type)));
}

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cone:
            return "Cone";
        case PrimitiveType::Wedge:
            return "Wedge";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "Primitive";
}

PrimitiveMeshes::PrimitiveMeshes() {
    // The enum value is the array index here and in Get, so the enumerators must run from 0 to 7
    // without gaps. A ninth shape needs the array size, this loop and the check in Get changed
    // together.
    for (int i = 0; i < 8; ++i) meshes_[i] = BuildPrimitiveMesh(static_cast<PrimitiveType>(i));
}

const Mesh& PrimitiveMeshes::Get(PrimitiveType type) const {
    int i = static_cast<int>(type);
    ENG_CHECK(i >= 0 && i < 8, meshes_[0]);  // an unknown primitive type reads as the cube
    return meshes_[i];
}

}  // namespace eng
