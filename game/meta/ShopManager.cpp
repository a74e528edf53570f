/*
 * LoadProps turns the persisted flag into `isPossesion_`, and SetProps and ChangePropsMode choose
 * by that field without looking at the settings again. LoadProps therefore has to run before them,
 * as Start does and as the buy dialog does after a purchase.
 */
#include "game/meta/ShopManager.h"

#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Widgets.h"
#include "game/core/createCube.h"
#include "game/meta/BuySelect.h"
#include "game/meta/PropManager.h"

namespace game {

namespace {
constexpr eng::Color kAffordable{0.25f, 0.85f, 0.35f, 1};
constexpr eng::Color kTooDear{0.95f, 0.25f, 0.2f, 1};
}  // namespace

void ShopManager::Start() {
    LoadProps();
    SetProps();
}

// Neither branch clears the field, so a prop once loaded as owned stays owned for the life of this
// component.
void ShopManager::LoadProps() {
    eng::Settings& settings = engine().settings();
    const std::string& key = gameObject().name();
    if (settings.GetInt(key, 0) == 1) {
        isPossesion_ = true;
    } else if (price == 0) {
        // Stored as well as set, so the prop stays owned even if it is given a price later.
        settings.SetInt(key, 1);
        isPossesion_ = true;
    }
}

void ShopManager::SetProps() {
    if (isPossesion_) {
        checkmark.SetActive(true);
        beforeImage.SetActive(false);
        return;
    }
    beforeImage.SetActive(true);
    checkmark.SetActive(false);
    if (auto label = priceText.GetComponent<eng::Text>()) {
        label->text = PropManager::Dollars(price);
        // A price equal to the money shows red, matching the buy dialog, which refuses it.
        label->color = price < PropManager::Money(engine().settings()) ? kAffordable : kTooDear;
    }
}

void ShopManager::ChangePropsMode() {
    if (isPossesion_) {
        if (createCube) createCube->PropsModeSelect(modeNameNum, propsNum);
        return;
    }
    // The dialog is given the object name because it stores the purchase under it and finds this
    // button by it.
    buySelect.SetActive(true);
    if (auto dialog = buySelect.GetComponent<BuySelect>())
        dialog->SetBuyText(price, propsNum, gameObject().name());
}

}  // namespace game
