#pragma once
// Sits on the exit-question panel: each time the panel is shown it picks which sibling game the panel
// promotes, at random, and shows that game's picture.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Graphics.h"
#include "engine_api/Widgets.h"

namespace game {

class ExitConfirm : public eng::ComponentT<ExitConfirm> {
  public:
    /// One promotion picture per sibling game, in the order of the title's sibling pages.
    std::vector<eng::Texture> adImages;
    /// Where the chosen picture is shown.
    eng::Ref<eng::Image> endAdImage;
    /// Index of the picture shown now; the promotion button opens the page of the same index.
    int adNum = 0;

    /// Picks a picture uniformly at random, logs its index and shows it.
    void OnEnable() override;
};

}  // namespace game
