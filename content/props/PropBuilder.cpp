/*
 * Turns Shape descriptions into template objects with renderers, colliders and rigid bodies. A
 * caller starts a prop with Begin or BeginLoose, which sets tag_ for what follows, then hands the
 * returned object to Add or Piece for its parts. Add takes the mesh from the engine and the
 * material from the materials_ cache. Since the whole builder shares one tag_, finish a prop
 * before beginning the next, or its late parts get the wrong tag.
 */
#include "content/props/PropBuilder.h"

#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/Textures.h"

namespace content {

namespace {

int Key(float v) {
    return static_cast<int>(std::lround(v * 255));
}

void AddCollider(eng::SceneObject o, const Shape& s, eng::Engine& e) {
    switch (s.type) {
        case eng::PrimitiveType::Sphere:
            o.AddComponent<eng::SphereCollider>();
            break;
        case eng::PrimitiveType::Cone:
        case eng::PrimitiveType::Wedge: {
            // The hull follows the sloping sides, which a box would not; the box is only the
            // fallback when the mesh is missing or has no positions.
            eng::Mesh mesh = e.graphics().Primitive(s.type);
            if (mesh && !mesh->positions.empty()) {
                auto hull = o.AddComponent<eng::MeshCollider>();
                hull->SetConvex(true);
                hull->SetMesh(mesh->positions, mesh->indices);
            } else {
                o.AddComponent<eng::BoxCollider>();
            }
            break;
        }
        case eng::PrimitiveType::Quad:
            break;
        case eng::PrimitiveType::Cylinder:
        case eng::PrimitiveType::Capsule:
            // The built-in mesh is two units tall; a box is cheap and stacks well.
            o.AddComponent<eng::BoxCollider>()->SetSize({1, 2, 1});
            break;
        default:
            o.AddComponent<eng::BoxCollider>();
            break;
    }
}

}  // namespace

eng::MaterialRef PropBuilder::Material(eng::Color c, const char* texture, bool glow) {
    // A null texture is keyed as "" because std::string cannot be built from null. The glow flag
    // belongs in the key because unlit is set on the shared material itself.
    auto key =
        std::make_tuple(Key(c.r), Key(c.g), Key(c.b), Key(c.a), std::string(texture ? texture : ""), glow);
    auto it = materials_.find(key);
    if (it != materials_.end()) return it->second;
    eng::MaterialRef m = eng::MakeMaterial("Prop", c, texture ? eng::ProceduralTexture(texture) : nullptr);
    m->unlit = glow;
    m->transparent = c.a < 0.99f;
    m->smoothness = 0.35f;
    materials_[key] = m;
    return m;
}

eng::SceneObject PropBuilder::Begin(const std::string& name, float mass, const std::string& tag) {
    tag_ = tag;
    eng::SceneObject root = e_.CreateTemplate(name);
    if (!tag.empty()) root.SetTag(tag);
    auto body = root.AddComponent<eng::Rigidbody>();
    body->SetMass(mass);
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    return root;
}

eng::SceneObject PropBuilder::BeginLoose(const std::string& name) {
    tag_.clear();
    return e_.CreateTemplate(name);
}

eng::SceneObject PropBuilder::Add(eng::SceneObject parent, const Shape& s, const std::string& name) {
    eng::SceneObject o = e_.CreateTemplateChild(name, parent);
    if (!tag_.empty()) o.SetTag(tag_);
    o.SetLocalPosition(s.position);
    o.SetLocalRotation(eng::Quaternion::Euler(s.euler));
    // Shapes give full sizes; the built-in cylinder and capsule are two units tall.
    const bool tall = s.type == eng::PrimitiveType::Cylinder || s.type == eng::PrimitiveType::Capsule;
    o.SetLocalScale(tall ? eng::Vector3{s.scale.x, s.scale.y * 0.5f, s.scale.z} : s.scale);
    auto r = o.AddComponent<eng::MeshRenderer>();
    r->mesh = e_.graphics().Primitive(s.type);
    r->sharedMaterial = Material(s.color, s.texture, s.glow);
    if (s.solid) AddCollider(o, s, e_);
    return o;
}

eng::SceneObject PropBuilder::Piece(eng::SceneObject holder, const Shape& s, float mass) {
    eng::SceneObject o = Add(holder, s, "Piece");
    auto body = o.AddComponent<eng::Rigidbody>();
    body->SetMass(mass);
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    return o;
}

eng::SceneObject PropBuilder::UprightModel(eng::SceneObject root) {
    eng::SceneObject model = e_.CreateTemplateChild("Model", root);
    // This child does not pass through Add, so it needs the tag set here.
    if (!tag_.empty()) model.SetTag(tag_);
    model.SetLocalRotation(eng::Quaternion::Euler(90, 0, 0));
    return model;
}

}  // namespace content
