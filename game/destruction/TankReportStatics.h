#pragma once
// The tank's entries in the run report: the weapon label the canvas shows, the aim state, how many
// launches the driven tank has fired and its gun head's pitch.

namespace eng {
class Engine;
}

namespace game {

void RegisterTankReportStatics(eng::Engine& engine);

}  // namespace game
