// The game-facing material: named colour properties and the factory.

#include "engine_api/Graphics.h"

namespace eng {

void Material::SetColor(const std::string& property, Color c) {
    if (property == "_AdditiveColor")
        additiveColor = c;
    else if (property == "_EmissionColor")
        emission = c;
    else
        color = c;  // "_Color" and any unknown name address the base colour
}

// Falls back just as SetColor does, so a colour stored under an unknown name reads back under that
// name, and under any other unknown one.
Color Material::GetColor(const std::string& property) const {
    if (property == "_AdditiveColor") return additiveColor;
    if (property == "_EmissionColor") return emission;
    return color;
}

MaterialRef MakeMaterial(std::string name, Color color, Texture texture) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    m->texture = std::move(texture);
    return m;
}

// Call again after changing positions, as the bounds are stored and not derived on demand. An
// empty mesh gets a zero-size box at the origin.
void MeshData::ComputeBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = Vector3::Zero();
        return;
    }
    // Starting from the first vertex keeps the origin out of the box: x values 2 and 5 give 2 to
    // 5, not 0 to 5.
    boundsMin = boundsMax = positions.front();
    for (const Vector3& p : positions) {
        boundsMin = {std::min(boundsMin.x, p.x), std::min(boundsMin.y, p.y), std::min(boundsMin.z, p.z)};
        boundsMax = {std::max(boundsMax.x, p.x), std::max(boundsMax.y, p.y), std::max(boundsMax.z, p.z)};
    }
}

}  // namespace eng
