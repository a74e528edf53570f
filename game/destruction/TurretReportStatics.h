#pragma once
// Adds the turrets' shared state to the run report: the count, the limit, the weapon and the fire switch.

namespace eng {
class Engine;
}

namespace game {
void RegisterTurretReportStatics(eng::Engine& engine);
}  // namespace game
