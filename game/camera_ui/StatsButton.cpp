/*
 * Toggles one overlay copy: is_display picks between destroying the held copy and instantiating
 * another, and changes with each press.
 */
#include "game/camera_ui/StatsButton.h"

#include "engine_api/Engine.h"

namespace game {

void StatsButton::OnStatsButton() {
    if (is_display) {
        engine().Destroy(statsDisplay);
        statsDisplay = {};
        is_display = false;
    } else {
        statsDisplay = engine().Instantiate(statsOb, eng::Vector3{}, eng::Quaternion::Identity());
        is_display = true;
    }
}

}  // namespace game
