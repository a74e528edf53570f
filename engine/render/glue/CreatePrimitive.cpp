// Primitive scene objects with a renderer and a fitting collider. The collider classes are
// implemented by the physics layer; this file only instantiates them, so it is linked (and their
// methods resolved) only by programs that also link physics.

#include <algorithm>

#include "engine/render/glue/PrimitiveMeshes.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"

namespace eng {

namespace {
void AddHull(SceneObject obj, const Mesh& mesh) {
    auto hull = obj.AddComponent<MeshCollider>();
    hull->SetMesh(mesh->positions, mesh->indices);
    hull->SetConvex(true);
}
}  // namespace

SceneObject CreatePrimitive(Engine& e, PrimitiveType t, MaterialRef material, std::string name) {
    SceneObject obj = e.CreateObject(name.empty() ? PrimitiveName(t) : std::move(name));
    Mesh mesh = e.graphics().Primitive(t);
    if (!mesh) mesh = BuildPrimitiveMesh(t);  // no graphics system: a private copy of the mesh
    auto renderer = obj.AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->sharedMaterial = material ? std::move(material) : MakeMaterial("Default", Color::White());
    switch (t) {
        case PrimitiveType::Cube:
            obj.AddComponent<BoxCollider>();
            break;
        case PrimitiveType::Sphere:
            obj.AddComponent<SphereCollider>();
            break;
        case PrimitiveType::Cylinder:
        case PrimitiveType::Capsule:
            obj.AddComponent<CapsuleCollider>()->Set(0.5f, 2.0f, 1);
            break;
        case PrimitiveType::Cone:
        case PrimitiveType::Wedge:
            AddHull(obj, mesh);
            break;
        case PrimitiveType::Plane: {
            // A thin slab whose top face lies in the plane.
            auto box = obj.AddComponent<BoxCollider>();
            box->SetSize({10, 0.01f, 10});
            box->SetCenter({0, -0.005f, 0});
            break;
        }
        case PrimitiveType::Quad:
            break;
    }
    return obj;
}

}  // namespace eng
