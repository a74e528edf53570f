#pragma once
// The props of the first and second prop panels: one entry per prop number with its template, the
// label on its button, its price in the shop, the height it is placed above the hit point and, in the
// second panel, how many may stand at once.

#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace content {

/// The physics layer of the ground: the second panel's ground-only props stand only on it.
inline constexpr int kGroundLayer = 25;

struct PropEntry {
    int number = 0;
    /// The template's name in the template store (built here, or by another part of the content).
    std::string templateName;
    /// The label on the prop's button; with the number in parentheses it names the button.
    std::string label;
    /// Dollars; 0 is free.
    int price = 0;
    /// Added to the hit point's height when placed.
    float height = 0;
    /// Second panel: most copies at once; 0 means no limit.
    int limit = 0;
};

/// Every entry of the first panel, by prop number (numbers 0..n-1, none missing).
const std::vector<PropEntry>& FirstPanelProps();
/// Every entry of the second panel, by prop number (numbers 0..n-1, none missing).
const std::vector<PropEntry>& SecondPanelProps();
/// The button name of an entry: its label followed by its number in parentheses ("Dog (8)").
std::string PropButtonName(const PropEntry& entry);

/// The gem variants cycled through by the first panel's gem prop, in order.
std::vector<std::string> GemTemplateNames();
/// The decorations that may wrap a placed row prop.
std::vector<std::string> DecorationTemplateNames();
/// The flight paths of aircraft, as scene-object names.
std::vector<std::string> FlightPathNames();

/// Registers the templates this catalogue builds itself (figures, animals, vehicles, furniture,
/// toys, multi-piece props, gems, decorations, the tank and the fighter).
void RegisterPropTemplates(eng::Engine& engine);
/// Builders of each group of templates (PropFigures.cpp, PropVehicles.cpp, ...).
void RegisterFigureProps(eng::Engine& engine);
void RegisterAnimalProps(eng::Engine& engine);
void RegisterNatureProps(eng::Engine& engine);
void RegisterFurnitureProps(eng::Engine& engine);
void RegisterToyProps(eng::Engine& engine);
void RegisterPieceProps(eng::Engine& engine);
void RegisterVehicleProps(eng::Engine& engine);
void RegisterMachineProps(eng::Engine& engine);

}  // namespace content
