#pragma once
// The mode bar along the bottom of the game screen: one button per mode; the button of the mode in
// force is drawn in the highlight colour (also while placement is suspended by a held control).

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Widgets.h"

namespace game {

class createCube;

class ModeBar : public eng::ComponentT<ModeBar> {
  public:
    struct Entry {
        /// Value of createCube::ModeName the button selects.
        int mode = 0;
        eng::Ref<eng::Image> image;
    };
    eng::Ref<createCube> controller;
    std::vector<Entry> buttons;
    eng::Color normalColor{0.16f, 0.19f, 0.26f, 0.92f};
    eng::Color selectedColor{0.98f, 0.62f, 0.16f, 1};

    /// Colours every button by whether its mode is the one in force.
    void LateUpdate() override;
};

}  // namespace game
