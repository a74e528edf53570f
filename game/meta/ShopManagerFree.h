#pragma once
// On each free prop button: pressing it selects the prop whose number the button's object name holds
// in parentheses ("Dog (10)" selects prop 10).

#include <string>

#include "engine_api/Component.h"

namespace game {

class createCube;

class ShopManagerFree : public eng::ComponentT<ShopManagerFree> {
  public:
    ShopManagerFree() { receivesUpdates_ = false; }
    eng::Ref<::game::createCube> createCube;
    /// The prop panel: 0, 1 or 2.
    int modeNameNum = 0;

    /// Reads the prop number from the object's name.
    void Start() override;
    void ChangePropsMode();
    int propsNum() const { return propsNum_; }

    /// The decimal number between the first "(" and the first ")" after it; -1 when there is none
    /// (a button with such a name selects no prop).
    static int NumberInName(const std::string& name);

  private:
    int propsNum_ = -1;
};

}  // namespace game
