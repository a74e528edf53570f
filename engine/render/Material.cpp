/*
 * Gives access to material properties by name. Built-in names lead straight to the public fields,
 * so a change made either way is seen by the other; other names live in small lists searched from
 * the front.
 */
#include "engine/render/Material.h"

namespace eng::gfx {

void Material::SetColor(std::string_view name, Color c) {
    if (name == "_Color") {
        color = c;
    } else if (name == "_AdditiveColor") {
        additiveColor = c;
    } else if (name == "_EmissionColor") {
        emissionColor = c;
    } else {
        // Overwriting an existing entry keeps one entry per name, which the first-match lookups
        // rely on.
        for (auto& [n, v] : otherColors_)
            if (n == name) {
                v = c;
                return;
            }
        otherColors_.emplace_back(std::string(name), c);
    }
}

Color Material::GetColor(std::string_view name) const {
    if (name == "_Color") return color;
    if (name == "_AdditiveColor") return additiveColor;
    if (name == "_EmissionColor") return emissionColor;
    for (const auto& [n, v] : otherColors_)
        if (n == name) return v;
    // A stored white looks the same as this fallback; HasColor tells them apart.
    return Color::White();
}

bool Material::HasColor(std::string_view name) const {
    if (name == "_Color" || name == "_AdditiveColor" || name == "_EmissionColor") return true;
    for (const auto& entry : otherColors_)
        if (entry.first == name) return true;
    return false;
}

void Material::SetFloat(std::string_view name, float v) {
    if (name == "_Glossiness") {
        glossiness = v;
        return;
    }
    for (auto& [n, value] : otherFloats_)
        if (n == name) {
            value = v;
            return;
        }
    otherFloats_.emplace_back(std::string(name), v);
}

float Material::GetFloat(std::string_view name) const {
    if (name == "_Glossiness") return glossiness;
    for (const auto& [n, value] : otherFloats_)
        if (n == name) return value;
    // There is no float counterpart to HasColor, so a stored 0 and an unset name cannot be
    // distinguished.
    return 0.0f;
}

}  // namespace eng::gfx
