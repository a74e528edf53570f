/*
 * Looks the prop's limit up once in Start, so a later change to props2Limit does not reach the
 * label; zero or less means no limit.
 */
#include "game/core/LimitText.h"

#include <string>

#include "game/core/createCube.h"

namespace game {

void LimitText::Start() {
    auto label = gameObject().GetComponent<eng::Text>();
    if (!label) return;
    int limit = 0;
    if (createCubeSc && propsNum >= 0 && propsNum < static_cast<int>(createCubeSc->props2Limit.size()))
        limit = createCubeSc->props2Limit[propsNum];
    label->text = limit <= 0 ? std::string() : "LIMIT : " + std::to_string(limit);
}

}  // namespace game
