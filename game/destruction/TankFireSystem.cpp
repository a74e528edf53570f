/*
 * Passes the canvas controls on to the registered tank and updates the labels, each of which may
 * be absent. SetTank must come before the controls have an effect. The isAuto flag mirrors the
 * tank's own: both are cleared when a tank registers and flip together in SwitchAutoMode.
 */
#include "game/destruction/TankFireSystem.h"

#include <array>

#include "engine_api/LauncherController.h"
#include "engine_api/Widgets.h"
#include "game/destruction/TankMover.h"

namespace game {

std::string TankFireSystem::WeaponLabel(int index) {
    static constexpr std::array<const char*, 3> kLabels{"Minigun", "Minirocket", "Rocket"};
    if (index < 0 || index >= static_cast<int>(kLabels.size())) return {};
    return kLabels[static_cast<size_t>(index)];
}

void TankFireSystem::Start() {
    isAuto = false;
    if (autoText) autoText->text = "AI : OFF";
}

void TankFireSystem::SetTank(TankMover& t) {
    tankMover = eng::Ref<TankMover>(&t);
    if (nowWeapon) nowWeapon->text = "Minigun";
    // A new tank starts with its aim off; the label follows.
    isAuto = false;
    if (autoText) autoText->text = "AI : OFF";
}

void TankFireSystem::Fire(bool fire) {
    if (TankMover* t = tankMover.get()) t->Fire(fire);
}

void TankFireSystem::SwitchWeapon() {
    TankMover* t = tankMover.get();
    if (!t) return;
    t->SwitchWeapon();
    if (!t->weapon) return;
    // The index is read back after the switch, so the label shows what the launcher really
    // selected; one outside the table leaves the old text.
    std::string label = WeaponLabel(t->weapon->currentWeapon());
    if (!label.empty() && nowWeapon) nowWeapon->text = label;
}

void TankFireSystem::SwitchAutoMode() {
    TankMover* t = tankMover.get();
    if (!t) return;
    t->SwitchAutoMode();
    isAuto = !isAuto;
    if (autoText) autoText->text = isAuto ? "AI : ON" : "AI : OFF";
}

void TankFireSystem::DeadTank() {
    if (TankMover* t = tankMover.get()) t->Dead();
}

}  // namespace game
