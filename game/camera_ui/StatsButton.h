#pragma once
// The statistics button: each press shows the statistics overlay (a copy of its template) or removes it.

#include "engine_api/Component.h"

namespace game {

class StatsButton : public eng::ComponentT<StatsButton> {
  public:
    /// Template of the overlay.
    eng::SceneObject statsOb;
    /// The overlay shown now, or none.
    eng::SceneObject statsDisplay;
    /// Whether the overlay is shown.
    bool is_display = false;

    /// Removes the shown overlay, or shows a new copy at the origin.
    void OnStatsButton();
};

}  // namespace game
