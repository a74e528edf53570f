#pragma once
// The buy dialog: asks whether to buy the offered prop for its price, buys it when the money is
// more than the price (the money goes down, the prop is owned for good and selected at once) and
// shows the result in its result box.

#include <string>

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class PropManager;

class BuySelect : public eng::ComponentT<BuySelect> {
  public:
    BuySelect() { receivesUpdates_ = false; }
    eng::Ref<eng::Text> buyText;
    eng::Ref<eng::Text> moneyText;
    /// The result box.
    eng::SceneObject confirmOb;
    eng::Ref<eng::Text> confirmText;
    eng::Ref<PropManager> propManager;

    /// Offers prop `pNum` of button `pName` for `p` dollars.
    void SetBuyText(int p, int pNum, const std::string& pName);
    /// Buys the offered prop, or shows why not.
    void OnClickYesButton();
    /// Closes the dialog.
    void OnClickNoButton();
    /// Closes the result box and the dialog, bringing the money labels and price tags up to date.
    void OnClickOkButton();

    int price() const { return price_; }
    const std::string& propsName() const { return propsName_; }

  private:
    int price_ = 0;
    int propsNum_ = 0;
    std::string propsName_;
};

}  // namespace game
