/*
 * OnEnable draws a new index at each showing; with no pictures it leaves `adNum` and the image as
 * they were.
 */
#include "game/meta/ExitConfirm.h"

#include <string>

#include "engine_api/Engine.h"

namespace game {

void ExitConfirm::OnEnable() {
    if (adImages.empty()) return;
    adNum = engine().random().Range(0, static_cast<int>(adImages.size()));
    engine().log().Debug(std::to_string(adNum));
    if (endAdImage) endAdImage->texture = adImages[adNum];
}

}  // namespace game
