#pragma once
// Keeps the big panels of the game scene from piling on each other: when one of them opens, every
// other one that is open is closed through its own close action (so that closing side effects — the
// stored camera speed, the opener buttons shown again, a sliding panel's animation — still happen).
// Watches the panels' active state, so it holds whatever opened them (buttons, requests, start-up).
// The back key (Escape) closes the open one the same way, as its close button would.

#include <functional>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/SceneObject.h"

namespace game {

class PanelExclusion : public eng::ComponentT<PanelExclusion> {
  public:
    struct Entry {
        /// The panel whose active state tells whether it is open.
        eng::SceneObject panel;
        /// Closes it as its own close button would.
        std::function<void()> close;
        /// Open last frame (kept by the component).
        bool wasOpen = false;
    };
    std::vector<Entry> panels;
    /// Panels that take the back key themselves (the free-name save dialog): while one of them was
    /// open at the end of the last frame, the back key is theirs alone.
    std::vector<eng::SceneObject> ownBackKey;

    /// Adds a panel with its close action.
    void Add(eng::SceneObject panel, std::function<void()> close) {
        panels.push_back({panel, std::move(close)});
    }

    void LateUpdate() override;

  private:
    bool backKeyOwnerOpen_ = false;
};

}  // namespace game
