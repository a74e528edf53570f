#pragma once
// On each prop button that costs money: shows the price tag until the prop is owned and the check
// mark after; pressing it selects the prop when owned, else offers it in the buy dialog. Ownership
// is a persisted flag under the button's own object name.

#include "engine_api/Component.h"

namespace game {

class createCube;

class ShopManager : public eng::ComponentT<ShopManager> {
  public:
    ShopManager() { receivesUpdates_ = false; }
    /// Shown while the prop is not owned.
    eng::SceneObject beforeImage;
    eng::Ref<::game::createCube> createCube;
    /// The buy dialog (carries BuySelect).
    eng::SceneObject buySelect;
    /// Carries the text label that shows the price.
    eng::SceneObject priceText;
    /// Shown once the prop is owned.
    eng::SceneObject checkmark;
    /// The prop panel: 0, 1 or 2.
    int modeNameNum = 0;
    /// Dollars; 0 makes the prop free.
    int price = 0;
    int propsNum = 0;

    void Start() override;
    /// Owned when the flag under the button's name is 1; a free prop is flagged owned here.
    void LoadProps();
    /// Shows the check mark when owned, else the price tag ("$" and the price, green when the price
    /// is below the money, red otherwise).
    void SetProps();
    /// Selects the prop when owned, else opens the buy dialog with this prop.
    void ChangePropsMode();
    bool isPossesion() const { return isPossesion_; }

  private:
    bool isPossesion_ = false;
};

}  // namespace game
