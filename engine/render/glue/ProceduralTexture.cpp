/*
 * Generates the pixels for a known texture name and wraps them as shared texture data. Names must
 * match exactly, including case, and an unknown one gives null. A known name yields a new object
 * on each call, so keep the result to avoid generating and uploading it again.
 */
#include "engine/render/ProceduralTextures.h"
#include "engine_api/Textures.h"

namespace eng {

Texture ProceduralTexture(const std::string& name) {
    using P = gfx::ProceduralTextures;
    gfx::ImageData image;
    bool repeat = true;
    if (name == "ToyBlock")
        image = P::ToyBlock();
    else if (name == "Wood")
        image = P::WoodPlanks();
    else if (name == "Bricks")
        image = P::Bricks();
    else if (name == "Checker")
        image = P::SoftChecker();
    else if (name == "Grass")
        image = P::Grass();
    else if (name == "Ground")
        image = P::Ground();
    else if (name == "Grain")
        image = P::Grain();
    else if (name == "SoftDisc")
        image = P::SoftDisc(), repeat = false;
    else
        return nullptr;
    auto t = std::make_shared<TextureData>();
    t->width = image.width;
    t->height = image.height;
    t->pixels = std::move(image.pixels);
    t->repeat = repeat;
    // These values travel with the pixels, and the resource cache passes them to the renderer as
    // texture options.
    if (name == "Checker") {
        t->checkerCells = P::kCheckerCells;
        t->checkerLight = P::kCheckerLight;
        t->checkerDark = P::kCheckerDark;
    }
    return t;
}

}  // namespace eng
