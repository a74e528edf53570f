#pragma once
// The eleven weapons as the turrets' controllers use them: each weapon's shot, flash, rate and sound.

#include <vector>

#include "engine_api/WeaponController.h"

namespace eng {
class Engine;
}

namespace content {

/// Registers the shot, flash and impact templates and returns the weapon list by weapon index.
std::vector<eng::WeaponSpec> RegisterTurretWeapons(eng::Engine& engine);

}  // namespace content
