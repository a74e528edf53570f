#include "game/meta/PropManager.h"

#include <string>

#include "engine_api/Engine.h"
#include "game/meta/ShopManager.h"

namespace game {

int PropManager::Money(const eng::Settings& settings) {
    if (!settings.HasKey(kMoneyKey)) return kStartMoney;
    // A float under the key reads as either default, a whole number as itself.
    const int a = settings.GetInt(kMoneyKey, -1), b = settings.GetInt(kMoneyKey, 0);
    if (a != b) return 0;
    return a < 0 ? 0 : a;
}

std::string PropManager::Dollars(int amount) {
    std::string text = std::to_string(amount);
    text.insert(text.begin(), '$');
    return text;
}

void PropManager::Start() {
    count_ = 0;
    // Buttons of closed (inactive) panels are collected too, so that a purchase made in one panel
    // brings the price tags of every panel up to date.
    propsToggles.clear();
    for (eng::SceneObject o : engine().AllObjects())
        if (o.CompareTag("Props")) propsToggles.push_back(o);
    shopManagers.assign(propsToggles.size(), {});
    for (size_t i = 0; i < propsToggles.size(); ++i) {
        shopManagers[i] = propsToggles[i].GetComponent<ShopManager>();
        ++count_;
    }
    SetMoneyDisplay();
}

void PropManager::SetMoneyDisplay() {
    const std::string text = Dollars(Money(engine().settings()));
    for (const eng::Ref<eng::Text>& label : {moneyDisplay, moneyDisplay2, moneyDisplay3})
        if (label) label->text = text;
}

void PropManager::SetShopInfo() {
    for (const eng::Ref<ShopManager>& shop : shopManagers)
        if (shop) shop->SetProps();
}

}  // namespace game
