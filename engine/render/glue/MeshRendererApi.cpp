// Per-renderer colours of the mesh renderer component.

#include "engine_api/Graphics.h"

namespace eng {

// Changes this renderer alone; the shared material and its other users keep their colours.
void MeshRenderer::SetColor(const std::string& property, Color c) {
    if (property == "_AdditiveColor")
        additive = c;
    else
        tint = c;
}

Color MeshRenderer::GetColor(const std::string& property) const {
    if (property == "_AdditiveColor") return additive;
    return tint;
}

// Multiplies per channel, so base red 0.8 with tint 0.5 gives 0.4. Without a material the tint
// comes back unchanged.
Color MeshRenderer::color() const {
    Color base = sharedMaterial ? sharedMaterial->color : Color::White();
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

}  // namespace eng
