#pragma once
// The shop's bookkeeping: the three money labels and every shop button of the prop panels. Also
// reads the player's money, which only ever goes down when props are bought.

#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace eng {
class Settings;
}

namespace game {

class ShopManager;

class PropManager : public eng::ComponentT<PropManager> {
  public:
    PropManager() { receivesUpdates_ = false; }
    /// The persisted key of the money and its value for a player who has none.
    static constexpr const char* kMoneyKey = "MONEY";
    static constexpr int kStartMoney = 3000;
    /// The player's money: kStartMoney when none is stored; a stored value that is negative or not
    /// a whole number reads as 0.
    static int Money(const eng::Settings& settings);
    /// "$" followed by the amount in decimal.
    static std::string Dollars(int amount);

    eng::Ref<eng::Text> moneyDisplay, moneyDisplay2, moneyDisplay3;
    /// The shop buttons (objects tagged "Props" at start, in open or closed panels) and their
    /// ShopManager, in the same order; a button without one has an empty entry.
    std::vector<eng::SceneObject> propsToggles;
    std::vector<eng::Ref<ShopManager>> shopManagers;

    /// Collects the shop buttons and shows the money.
    void Start() override;
    /// Each money label shows "$" and the money.
    void SetMoneyDisplay();
    /// Brings every shop button's price tag or check mark up to date.
    void SetShopInfo();
    /// How many entries of shopManagers were filled.
    int count() const { return count_; }

  private:
    int count_ = 0;
};

}  // namespace game
