#include "game/core/TurretManager.h"

#include <algorithm>
#include <string>

namespace game {

int TurretManager::turretLimit = 10;

void TurretManager::ResetStatics() {
    turretLimit = 10;
}

bool TurretManager::CanAddTurret() const {
    return turretCount < turretLimit;
}

void TurretManager::AddTurret(eng::SceneObject turretOb) {
    std::erase_if(turrets_, [](const eng::SceneObject& t) { return !t || t.isDestroying(); });
    if (turretOb) turrets_.push_back(turretOb);
    ++turretCount;
    ChangeCountText();
}

void TurretManager::DeleteTurret() {
    --turretCount;
    ChangeCountText();
}

void TurretManager::SwitchOffFire() {}

std::vector<eng::SceneObject> TurretManager::Turrets() const {
    std::vector<eng::SceneObject> out;
    for (const eng::SceneObject& t : turrets_)
        if (t && !t.isDestroying()) out.push_back(t);
    return out;
}

void TurretManager::ChangeCountText() {
    if (turrecCountText) turrecCountText->text = std::to_string(turretLimit - turretCount);
}

}  // namespace game
