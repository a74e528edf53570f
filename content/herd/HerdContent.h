#pragma once
// The herd animals, the food prop and the blood splash: templates built from primitives and
// registered in the template store under the names the game creates and saves them by.

namespace eng {
class Engine;
}

namespace content {

namespace templates {
inline constexpr const char* kSheep = "Pastura Sheep Mobile";
inline constexpr const char* kPiggy = "Pastura Piggy Mobile";
inline constexpr const char* kChicken = "Pastura Chicken Mobile";
inline constexpr const char* kCow = "Pastura Cow Mobile";
inline constexpr const char* kRat = "Pastura Rat Mobile";
inline constexpr const char* kFood = "Food";
inline constexpr const char* kBloodSplash = "Blood_Splash02";
/// The five herd animals, in the order of the prop panels.
inline constexpr const char* kHerdAnimals[] = {kSheep, kPiggy, kChicken, kCow, kRat};
}  // namespace templates

/// Registers the animals, the food and the splash (once per engine).
void RegisterHerdTemplates(eng::Engine& engine);

}  // namespace content
