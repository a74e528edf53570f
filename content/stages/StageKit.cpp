/*
 * Creates the parts of an arena under the kit's root. Drawn makes the object with its pose, mesh
 * and material; Solid adds a tag and a collider to that, and Loose adds a body and the
 * LooseScenery component to a Solid. Deco stops at the drawn part. Functions that create objects
 * first ask whether the root is a template, so one builder can fill a template or a live scene
 * object.
 */
#include "content/stages/StageKit.h"

#include "engine_api/Physics.h"
#include "engine_api/Textures.h"
#include "game/core/DeletePlane.h"
#include "game/stages/LooseScenery.h"

namespace content::stagekit {

namespace {

eng::SceneObject Drawn(Kit& k, const std::string& name, eng::PrimitiveType type, eng::MaterialRef material,
                       eng::Vector3 position, eng::Vector3 scale, eng::Quaternion rotation) {
    // A child has to be of the same kind as its root, so this choice is made for every part. The
    // pose set below is local, which lets the whole arena move with its root.
    eng::SceneObject o =
        k.root.isTemplate() ? k.e.CreateTemplateChild(name, k.root) : k.e.CreateObject(name, k.root);
    o.SetLocalPosition(position);
    o.SetLocalRotation(rotation);
    o.SetLocalScale(scale);
    auto r = o.AddComponent<eng::MeshRenderer>();
    r->mesh = k.e.graphics().Primitive(type);
    r->sharedMaterial = std::move(material);
    return o;
}

// Call this after Drawn, because the cone and wedge case reads the mesh from the renderer that
// Drawn added.
void AddCollider(eng::SceneObject o, eng::PrimitiveType type) {
    switch (type) {
        case eng::PrimitiveType::Sphere:
            o.AddComponent<eng::SphereCollider>();
            return;
        case eng::PrimitiveType::Cylinder:
        case eng::PrimitiveType::Capsule:
            // Cylinders share the capsule collider, so contact near their ends follows a rounded
            // shape although the drawn ends are flat.
            o.AddComponent<eng::CapsuleCollider>()->Set(0.5f, 2.0f, 1);
            return;
        case eng::PrimitiveType::Cone:
        case eng::PrimitiveType::Wedge: {
            auto r = o.GetComponent<eng::MeshRenderer>();
            // Without a renderer, a mesh or any vertices there is nothing to build a hull from;
            // the case then breaks out to the box collider at the end.
            if (r && r->mesh && !r->mesh->positions.empty()) {
                auto hull = o.AddComponent<eng::MeshCollider>();
                // Cones and wedges are convex shapes, so a convex hull follows them without
                // filling in any hollow.
                hull->SetConvex(true);
                hull->SetMesh(r->mesh->positions, r->mesh->indices);
                return;
            }
            break;
        }
        default:
            break;
    }
    // Reached by every type without its own case, and by a cone or wedge that has no usable mesh.
    o.AddComponent<eng::BoxCollider>();
}

}  // namespace

eng::SceneObject Solid(Kit& k, const std::string& name, eng::PrimitiveType type, eng::MaterialRef material,
                       eng::Vector3 position, eng::Vector3 scale, eng::Quaternion rotation, const char* tag) {
    eng::SceneObject o = Drawn(k, name, type, std::move(material), position, scale, rotation);
    // Passing a null tag leaves the tag of the new object as it was created.
    if (tag) o.SetTag(tag);
    AddCollider(o, type);
    return o;
}

eng::SceneObject Deco(Kit& k, const std::string& name, eng::PrimitiveType type, eng::MaterialRef material,
                      eng::Vector3 position, eng::Vector3 scale, eng::Quaternion rotation) {
    eng::SceneObject o = Drawn(k, name, type, std::move(material), position, scale, rotation);
    // Decoration throws no shadow, unlike Solid parts, whose renderer setting is left alone.
    if (auto r = o.GetComponent<eng::MeshRenderer>()) r->castShadows = false;
    return o;
}

eng::SceneObject Loose(Kit& k, const std::string& name, eng::PrimitiveType type, eng::MaterialRef material,
                       eng::Vector3 position, eng::Vector3 scale, float mass, eng::Quaternion rotation) {
    // The tag is given explicitly because Solid would otherwise use "Floor", and building and
    // clearing would then treat a movable part as ground.
    eng::SceneObject o = Solid(k, name, type, std::move(material), position, scale, rotation, "Untagged");
    auto body = o.AddComponent<eng::Rigidbody>();
    body->SetMass(mass);
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    o.AddComponent<game::LooseScenery>();
    return o;
}

eng::SceneObject CleanupVolume(Kit& k, eng::Vector3 position, eng::Vector3 size) {
    eng::SceneObject o = k.root.isTemplate() ? k.e.CreateTemplateChild("DeletePlane", k.root)
                                             : k.e.CreateObject("DeletePlane", k.root);
    o.SetTag("DeletePlane");
    o.SetLocalPosition(position);
    // The size goes to the collider and the object's scale is left alone. No renderer is added, so
    // the volume is invisible.
    auto volume = o.AddComponent<eng::BoxCollider>();
    volume->SetSize(size);
    // As a trigger it reports what enters without blocking it, so falling objects pass into the
    // volume instead of landing on it.
    volume->SetIsTrigger(true);
    o.AddComponent<game::DeletePlane>();
    return o;
}

eng::SceneObject Sun(Kit& k, eng::Vector3 euler, float intensity, eng::Color color) {
    eng::SceneObject o =
        k.root.isTemplate() ? k.e.CreateTemplateChild("Sun", k.root) : k.e.CreateObject("Sun", k.root);
    // Only the rotation is set, since a directional light shines the same way wherever it stands.
    o.SetLocalRotation(eng::Quaternion::Euler(euler));
    auto light = o.AddComponent<eng::Light>();
    light->intensity = intensity;
    light->color = color;
    return o;
}

eng::MaterialRef Surface(const char* name, eng::Color color, const char* texture, float tiles,
                         float smoothness) {
    auto m = eng::MakeMaterial(name, color, eng::ProceduralTexture(texture));
    // The same factor is used on both axes, so the pattern keeps its proportions in uv space; a
    // part scaled unevenly still stretches it.
    m->textureScale = {tiles, tiles};
    m->smoothness = smoothness;
    return m;
}

eng::MaterialRef Paint(const char* name, eng::Color color, float smoothness) {
    auto m = eng::MakeMaterial(name, color);
    m->smoothness = smoothness;
    return m;
}

}  // namespace content::stagekit
