#pragma once
// Keeps one object shown exactly while another is (or, inverted, exactly while it is hidden): the
// right-hand column of buttons follows the prop panels' open buttons, which the placement controller
// hides while a prop panel is open, so the big panels never sit half over the column; the title's
// menu steps aside while the loading screen shows. Lives on an object that stays active, since the
// two it watches are switched off and on.

#include "engine_api/Component.h"
#include "engine_api/SceneObject.h"

namespace game {

class ShowWith : public eng::ComponentT<ShowWith> {
  public:
    /// The object whose own active state is followed (set by the scene).
    eng::SceneObject source;
    /// The object switched to match it.
    eng::SceneObject target;
    /// Shows `target` while `source` is hidden instead.
    bool inverted = false;

    void LateUpdate() override;
    void RemapReferences(const eng::CloneMap& map) override;
};

}  // namespace game
