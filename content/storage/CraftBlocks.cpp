/*
 * Defines the craft pieces from one table: an entry's template name selects a material and a
 * shape, and RegisterCraftTemplates turns each entry into an engine template. CraftPropTemplates
 * finds those templates again by name and lays them out by prop number, so registration has to
 * come first. MaterialFor and ShapeFor both end in a default, so a new entry without a case there
 * still gets a template, but with the default look.
 */
#include "content/storage/CraftBlocks.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Textures.h"
#include "game/storage/CubePersistable.h"

namespace content {
namespace {

// Prop numbers serve as vector indexes, so they must be non-negative and distinct; a repeated one
// would overwrite the earlier template. They need not be contiguous: 16 to 26 have no entry.
const std::vector<CraftEntry> kEntries = {
    {0, "CraftWhite", "WHITE"},     {1, "CraftRed", "RED"},           {2, "CraftOrange", "ORANGE"},
    {3, "CraftYellow", "YELLOW"},   {4, "CraftGreen", "GREEN"},       {5, "CraftBlue", "BLUE"},
    {6, "CraftBlack", "BLACK"},     {7, "CraftWood", "WOOD"},         {8, "CraftBrick", "BRICK"},
    {9, "CraftStone", "STONE"},     {10, "CraftGlass", "GLASS"},      {11, "CraftMetal", "METAL"},
    {12, kCraftTntTemplate, "TNT"}, {13, "CraftWedge", "WEDGE"},      {14, "CraftPillar", "PILLAR"},
    {15, "CraftBall", "BALL"},      {27, kCraftBombTemplate, "BOMB"}, {28, kCraftMissileTemplate, "MISSILE"},
};

eng::MaterialRef Textured(const char* name, eng::Color color, const char* texture, float smoothness) {
    auto m = eng::MakeMaterial(name, color, eng::ProceduralTexture(texture));
    m->smoothness = smoothness;
    return m;
}

eng::MaterialRef Toy(const char* name, eng::Color color) {
    return Textured(name, color, "ToyBlock", 0.45f);
}

eng::MaterialRef Metal(const char* name, eng::Color color) {
    auto m = Textured(name, color, "Grain", 0.55f);
    m->metallic = 0.6f;
    return m;
}

// Falls through to the glowing orange missile material, so a name without a line of its own gets
// that one too.
eng::MaterialRef MaterialFor(const std::string& name) {
    if (name == "CraftWhite") return Toy("CraftWhite", {0.96f, 0.96f, 0.94f, 1});
    if (name == "CraftRed") return Toy("CraftRed", {0.93f, 0.26f, 0.24f, 1});
    if (name == "CraftOrange") return Toy("CraftOrange", {0.98f, 0.56f, 0.18f, 1});
    if (name == "CraftYellow") return Toy("CraftYellow", {0.99f, 0.84f, 0.22f, 1});
    if (name == "CraftGreen") return Toy("CraftGreen", {0.40f, 0.80f, 0.32f, 1});
    if (name == "CraftBlue") return Toy("CraftBlue", {0.28f, 0.48f, 0.93f, 1});
    if (name == "CraftBlack") return Toy("CraftBlack", {0.18f, 0.18f, 0.2f, 1});
    if (name == "CraftWood") return Textured("CraftWood", {0.93f, 0.78f, 0.58f, 1}, "Wood", 0.2f);
    if (name == "CraftBrick") return Textured("CraftBrick", {0.86f, 0.5f, 0.4f, 1}, "Bricks", 0.15f);
    if (name == "CraftStone") return Textured("CraftStone", {0.62f, 0.62f, 0.64f, 1}, "Grain", 0.2f);
    if (name == "CraftMetal") return Metal("CraftMetal", {0.7f, 0.72f, 0.76f, 1});
    if (name == "CraftGlass") {
        auto m = eng::MakeMaterial("CraftGlass", {0.7f, 0.88f, 1.0f, 0.45f});
        // Set together with the colour's alpha of 0.45; no other material here is see-through.
        m->transparent = true;
        m->smoothness = 0.9f;
        return m;
    }
    if (name == kCraftTntTemplate) return Toy("CraftTNT", {0.85f, 0.1f, 0.08f, 1});
    if (name == "CraftWedge") return Toy("CraftWedge", {0.24f, 0.78f, 0.86f, 1});
    if (name == "CraftPillar") return Toy("CraftPillar", {0.60f, 0.38f, 0.88f, 1});
    if (name == "CraftBall") return Toy("CraftBall", {0.96f, 0.45f, 0.72f, 1});
    if (name == kCraftBombTemplate) return Metal("CraftBomb", {0.12f, 0.12f, 0.14f, 1});
    auto m = eng::MakeMaterial("CraftMissile", {1.0f, 0.45f, 0.1f, 1});
    m->emission = {0.6f, 0.2f, 0.0f, 1};
    return m;
}

// Names not listed here become cubes, TNT among them.
eng::PrimitiveType ShapeFor(const std::string& name) {
    if (name == "CraftWedge") return eng::PrimitiveType::Wedge;
    if (name == "CraftPillar") return eng::PrimitiveType::Cylinder;
    if (name == "CraftBall" || name == kCraftBombTemplate || name == kCraftMissileTemplate)
        return eng::PrimitiveType::Sphere;
    return eng::PrimitiveType::Cube;
}

// A template with the shape's mesh and material. Blocks stand on the grid as static one-unit pieces,
// so each gets a unit box collider whatever its shape (a blast gives it a body later); the bomb and
// the explosive are small spheres.
eng::SceneObject MakeTemplate(eng::Engine& e, const CraftEntry& entry) {
    const std::string name = entry.templateName;
    eng::SceneObject t = e.CreateTemplate(name);
    eng::PrimitiveType shape = ShapeFor(name);
    auto renderer = t.AddComponent<eng::MeshRenderer>();
    renderer->mesh = e.graphics().Primitive(shape);
    renderer->sharedMaterial = MaterialFor(name);
    // Bomb and missile leave early: they get no Craft tag, no box collider and no CubePersistable.
    if (name == kCraftBombTemplate || name == kCraftMissileTemplate) {
        t.SetTag(name == kCraftBombTemplate ? "BombC" : "Untagged");
        t.SetLocalScale({0.6f, 0.6f, 0.6f});
        t.AddComponent<eng::SphereCollider>();
        return t;
    }
    t.SetTag("Craft");
    if (shape == eng::PrimitiveType::Cylinder) t.SetLocalScale({1, 0.5f, 1});  // the cylinder mesh is 2 tall
    auto box = t.AddComponent<eng::BoxCollider>();
    // The collider size is multiplied by the object's scale: 2 x 0.5 = 1, so the pillar fills the
    // same unit cell as a cube. A height of 1 here would leave a box only half a unit high.
    if (shape == eng::PrimitiveType::Cylinder) box->SetSize({1, 2, 1});
    t.AddComponent<game::CubePersistable>();
    return t;
}

}  // namespace

const std::vector<CraftEntry>& CraftEntries() {
    return kEntries;
}

void RegisterCraftTemplates(eng::Engine& engine) {
    // The returned handle can be dropped, since the template stays reachable by name through
    // FindTemplate.
    for (const CraftEntry& entry : kEntries) MakeTemplate(engine, entry);
}

std::vector<eng::SceneObject> CraftPropTemplates(eng::Engine& engine) {
    // The highest prop number has to be a valid index, so 28 gives 29 slots. Slots without an
    // entry, such as 16 to 26, stay empty handles, and callers have to allow for them.
    int last = 0;
    for (const CraftEntry& entry : kEntries) last = std::max(last, entry.propNumber);
    std::vector<eng::SceneObject> out(static_cast<size_t>(last) + 1);
    for (const CraftEntry& entry : kEntries)
        out[static_cast<size_t>(entry.propNumber)] = engine.FindTemplate(entry.templateName);
    return out;
}

}  // namespace content
