/*
 * Reads a prop number out of the button's object name once at start and hands it, with the panel
 * number, to createCube on a press.
 */
#include "game/meta/ShopManagerFree.h"

#include <charconv>

#include "engine_api/Engine.h"
#include "game/core/createCube.h"

namespace game {

int ShopManagerFree::NumberInName(const std::string& name) {
    size_t open = name.find('(');
    if (open == std::string::npos) return -1;
    size_t close = name.find(')', open);
    if (close == std::string::npos) return -1;
    int n = -1;
    const char* b = name.data() + open + 1;
    const char* e = name.data() + close;
    auto r = std::from_chars(b, e, n);
    // The text between the parentheses must be a number in full: "(10)" gives 10, while "()", "(
    // 10)" and "(10a)" give -1.
    return r.ec == std::errc() && r.ptr == e && b != e ? n : -1;
}

void ShopManagerFree::Start() {
    propsNum_ = NumberInName(gameObject().name());
    if (propsNum_ < 0)
        engine().log().Warning("prop button \"" + gameObject().name() + "\" holds no prop number");
}

void ShopManagerFree::ChangePropsMode() {
    if (propsNum_ < 0 || !createCube) return;
    createCube->PropsModeSelect(modeNameNum, propsNum_);
}

}  // namespace game
