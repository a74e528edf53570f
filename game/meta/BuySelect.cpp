/*
 * SetBuyText stores the offer and fills in the dialog, and the button handlers then act on the
 * stored offer. A purchase is written to the settings first and the shop button rereads it from
 * there. The money labels and the other price tags are refreshed when OnClickOkButton runs.
 */
#include "game/meta/BuySelect.h"

#include "engine_api/Engine.h"
#include "game/meta/PropManager.h"
#include "game/meta/ShopManager.h"

namespace game {

namespace {
constexpr eng::Color kAffordable{0.25f, 0.85f, 0.35f, 1};
constexpr eng::Color kTooDear{0.95f, 0.25f, 0.2f, 1};
}  // namespace

void BuySelect::SetBuyText(int p, int pNum, const std::string& pName) {
    price_ = p;
    propsNum_ = pNum;
    propsName_ = pName;
    const int money = PropManager::Money(engine().settings());
    if (buyText) buyText->text = "Add New Object?\n\n<b>Price : $" + std::to_string(p) + "</b>";
    if (moneyText) {
        moneyText->text = "You have : $" + std::to_string(money);
        moneyText->color = p < money ? kAffordable : kTooDear;
    }
}

void BuySelect::OnClickYesButton() {
    eng::Settings& settings = engine().settings();
    const int money = PropManager::Money(settings);
    confirmOb.SetActive(true);
    // The comparison is strict: a price of 3000 with 3000 in hand is refused, in line with the
    // label colour in SetBuyText.
    if (price_ < money) {
        settings.SetInt(PropManager::kMoneyKey, money - price_);
        // The button's object name doubles as the settings key, and Find uses it below to reach
        // that same button.
        settings.SetInt(propsName_, 1);
        if (confirmText) confirmText->text = "Get New Object!!!";
        if (auto shop = engine().Find(propsName_).GetComponent<ShopManager>()) {
            // LoadProps must come first to pick up the flag just written; without it SetProps
            // would still show the price tag and ChangePropsMode would offer the prop again.
            shop->LoadProps();
            shop->SetProps();
            shop->ChangePropsMode();
        }
        return;
    }
    if (confirmText)
        confirmText->text = "<b>Price : $" + std::to_string(price_) + "</b>\n\n<color=red>You Have : $" +
                            std::to_string(money) + "</color>";
}

void BuySelect::OnClickNoButton() {
    gameObject().SetActive(false);
}

void BuySelect::OnClickOkButton() {
    if (propManager) {
        propManager->SetMoneyDisplay();
        propManager->SetShopInfo();
    }
    confirmOb.SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace game
