#pragma once
// The building blocks of the third prop panel: templates tagged "Craft" with CubePersistable, the craft
// bomb (tagged "BombC") and the explosive of prop 28, indexed by prop number.

#include <string>
#include <vector>

#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}

namespace content {

/// The TNT building block's template (its name contains "TNT", as the blast rules expect).
inline constexpr const char* kCraftTntTemplate = "CraftTNT";
/// The craft bomb's template.
inline constexpr const char* kCraftBombTemplate = "CraftBomb";
/// The template of prop 28, the explosive placed with the missile sound.
inline constexpr const char* kCraftMissileTemplate = "CraftMissile";

/// One entry of the third prop panel.
struct CraftEntry {
    int propNumber;
    const char* templateName;
    /// Text on the panel's button.
    const char* label;
};

/// Every third-panel entry, in prop-number order.
const std::vector<CraftEntry>& CraftEntries();
/// Registers the templates of every entry (replacing older ones of the same names).
void RegisterCraftTemplates(eng::Engine& engine);
/// The templates indexed by prop number (none where a number has no prop); for `propsPref3`.
std::vector<eng::SceneObject> CraftPropTemplates(eng::Engine& engine);

}  // namespace content
