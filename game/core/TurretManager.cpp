/*
 * Keeps one weapon choice and one fire switch in step across the placed turrets and the two camera
 * turrets. Start lists the camera controllers, AddTurret appends the others, and weapon changes
 * and cease-fire walk that list. Handles may outlast their turrets, so the loops test each one and
 * AddTurret drops the dead. The turret count is kept apart from the lists: it falls only when
 * DeleteTurret is called, not when a turret vanishes.
 */
#include "game/core/TurretManager.h"

#include <algorithm>
#include <string>

#include "game/core/createCube.h"
#include "game/destruction/TurretAim.h"
#include "game/destruction/TurretWeapons.h"

namespace game {

int TurretManager::turretLimit = 10;

void TurretManager::ResetStatics() {
    turretLimit = 10;
    TurretAim::ResetStatics();
}

void TurretManager::Start() {
    TurretAim::CAN_FIRE = false;
    turretControllers.push_back(cameraTurretSc);
    turretControllers.push_back(cameraCinemaTurretSc);
    ChangeText();
    ChangeCountText();
}

void TurretManager::Update() {
    if (!weaponSelectUI || !creCube) return;
    createCube::ModeName mode = creCube->modeName;
    bool show = isCameraTurret || mode == createCube::ModeName::Turret || mode == createCube::ModeName::TurretFire;
    // Compares first so that the panel is switched only on a change, not every frame.
    if (weaponSelectUI.activeSelf() != show) weaponSelectUI.SetActive(show);
}

const std::string& TurretManager::weaponName() const {
    return TurretWeaponNames()[static_cast<size_t>(nowWeapon)];
}

void TurretManager::NextWeapon() {
    ++nowWeapon;
    if (nowWeapon > kTurretWeaponCount - 1) nowWeapon = 0;
    ChangeWeapon();
}

void TurretManager::PrevWeapon() {
    --nowWeapon;
    // Stepping back from weapon 0 goes to the last one, which keeps the index valid for the name
    // table.
    if (nowWeapon < 0) nowWeapon = kTurretWeaponCount - 1;
    ChangeWeapon();
}

void TurretManager::ChangeWeapon() {
    for (const auto& c : turretControllers)
        if (eng::WeaponController* p = c.get()) p->SetWeaponType(nowWeapon);
    ChangeText();
}

void TurretManager::ChangeText() {
    if (weaponText) weaponText->text = weaponName();
}

void TurretManager::SwitchOnFire() {
    TurretAim::CAN_FIRE = true;
    // The switch set above survives this call: ModeSelect returns early for TurretFire, before the
    // branch that would call SwitchOffFire.
    if (creCube) creCube->ChangeMode(static_cast<int>(createCube::ModeName::TurretFire));
}

void TurretManager::SwitchOffFire() {
    TurretAim::CAN_FIRE = false;
    for (const auto& c : turretControllers)
        if (eng::WeaponController* p = c.get()) p->Stop();
}

bool TurretManager::CanAddTurret() const {
    return turretCount < turretLimit;
}

bool TurretManager::MatchNullable(const eng::Ref<eng::WeaponController>& s) {
    eng::WeaponController* p = s.get();
    // An object already marked for destruction counts as gone although its handle still resolves.
    return !p || p->gameObject().isDestroying();
}

// Does not test the limit itself, so CanAddTurret has to be asked beforehand.
void TurretManager::AddTurret(eng::SceneObject turretOb) {
    std::erase_if(turretControllers, MatchNullable);
    std::erase_if(turrets_, [](const eng::SceneObject& t) { return !t || t.isDestroying(); });
    if (turretOb) {
        turrets_.push_back(turretOb);
        if (eng::Ref<eng::WeaponController> c = turretOb.GetComponent<eng::WeaponController>()) {
            // ChangeWeapon reached only the controllers listed at that time, so a newcomer must be
            // given the current weapon here.
            c->SetWeaponType(nowWeapon);
            turretControllers.push_back(c);
        }
    }
    ++turretCount;
    ChangeCountText();
}

void TurretManager::DeleteTurret() {
    --turretCount;
    ChangeCountText();
}

void TurretManager::SwitchCameraTurret() {
    isCameraTurret = !isCameraTurret;
    cameraTurret.SetActive(isCameraTurret);
    cameraCinemaTurret.SetActive(isCameraTurret);
    cTurretOnUI.SetActive(isCameraTurret);
}

std::vector<eng::SceneObject> TurretManager::Turrets() const {
    std::vector<eng::SceneObject> out;
    for (const eng::SceneObject& t : turrets_)
        if (t && !t.isDestroying()) out.push_back(t);
    return out;
}

std::vector<eng::Ref<eng::WeaponController>> TurretManager::Controllers() const {
    std::vector<eng::Ref<eng::WeaponController>> out;
    for (const auto& c : turretControllers)
        if (!MatchNullable(c)) out.push_back(c);
    return out;
}

void TurretManager::ChangeCountText() {
    // The label shows what is left: limit 10 with 3 turrets counted reads 7.
    if (turrecCountText) turrecCountText->text = std::to_string(turretLimit - turretCount);
}

}  // namespace game
