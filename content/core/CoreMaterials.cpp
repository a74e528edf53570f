/*
 * Builds the materials that the template builders put on their meshes. Each function pairs a tint
 * with a procedural texture chosen by name, then sets the surface values on the new material
 * before handing it back. Nothing is cached here, so two calls give two separate materials, and a
 * caller that wants sharing must keep the reference.
 */
#include "content/core/CoreMaterials.h"

#include "engine_api/Textures.h"

namespace content {

namespace {

struct Swatch {
    const char* name;
    eng::Color color;
};

// Saturated but light, so the block's dark rim and bevel stay readable.
constexpr Swatch kRainbow[] = {
    {"ToyRed", {0.93f, 0.26f, 0.24f, 1}},    {"ToyOrange", {0.98f, 0.56f, 0.18f, 1}},
    {"ToyYellow", {0.99f, 0.84f, 0.22f, 1}}, {"ToyGreen", {0.40f, 0.80f, 0.32f, 1}},
    {"ToyCyan", {0.24f, 0.78f, 0.86f, 1}},   {"ToyBlue", {0.28f, 0.48f, 0.93f, 1}},
    {"ToyPurple", {0.60f, 0.38f, 0.88f, 1}}, {"ToyPink", {0.96f, 0.45f, 0.72f, 1}},
};

}  // namespace

std::vector<eng::MaterialRef> MakeRainbowMaterials() {
    // Fetched once before the loop, so the eight colours use the same texture.
    eng::Texture block = eng::ProceduralTexture("ToyBlock");
    std::vector<eng::MaterialRef> out;
    for (const Swatch& s : kRainbow) {
        auto m = eng::MakeMaterial(s.name, s.color, block);
        m->smoothness = 0.45f;
        out.push_back(m);
    }
    return out;
}

eng::MaterialRef MakeToyMaterial(const char* name, eng::Color color) {
    auto m = eng::MakeMaterial(name, color, eng::ProceduralTexture("ToyBlock"));
    m->smoothness = 0.45f;
    return m;
}

eng::MaterialRef MakeWoodMaterial() {
    auto m = eng::MakeMaterial("Wood", {0.93f, 0.78f, 0.58f, 1}, eng::ProceduralTexture("Wood"));
    m->smoothness = 0.2f;
    return m;
}

eng::MaterialRef MakeMetalMaterial(const char* name, eng::Color color) {
    auto m = eng::MakeMaterial(name, color, eng::ProceduralTexture("Grain"));
    m->metallic = 0.6f;
    m->smoothness = 0.55f;
    return m;
}

eng::MaterialRef MakeFloorMaterial(float tiles) {
    auto m = eng::MakeMaterial("PlayFloor", {0.72f, 0.87f, 0.64f, 1}, eng::ProceduralTexture("Checker"));
    // The same factor on both axes keeps the checks unstretched in uv space: 10 gives {10, 10}.
    m->textureScale = {tiles, tiles};
    m->smoothness = 0.1f;
    return m;
}

}  // namespace content
