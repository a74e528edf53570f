#pragma once
// The tank canvas: connects its buttons and labels to the tank placed last. The fire button holds
// fire while pressed; the weapon button steps through "Minigun", "Minirocket" and "Rocket"; the AI
// button flips the automatic aim and shows "AI : ON" or "AI : OFF"; the dead button blows the tank up.
// While no tank has registered (or after it was destroyed) the buttons do nothing.

#include <string>

#include "engine_api/Component.h"

namespace eng {
class Text;
}

namespace game {

class TankMover;

class TankFireSystem : public eng::ComponentT<TankFireSystem> {
  public:
    /// Name of the current weapon.
    eng::Ref<eng::Text> nowWeapon;
    /// "AI : ON" or "AI : OFF".
    eng::Ref<eng::Text> autoText;

    /// The label of weapon `index`; empty outside 0..2.
    static std::string WeaponLabel(int index);

    /// Remembers the tank these controls drive and shows its first weapon.
    void SetTank(TankMover& t);
    void Fire(bool fire);
    void SwitchWeapon();
    void SwitchAutoMode();
    void DeadTank();
    /// The tank now driven (none before one registers and after it is destroyed).
    eng::Ref<TankMover> tank() const { return tankMover; }

    void Start() override;

  private:
    eng::Ref<TankMover> tankMover;
    bool isAuto = false;
};

}  // namespace game
