#pragma once
// A small panel that floats in the scene: while its object is active, the text of the label among its
// children is drawn in a box at the screen point where the main camera sees the object (the countdown
// above a burning fuse).

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace game {

class FloatingPanel : public eng::ComponentT<FloatingPanel> {
  public:
    FloatingPanel() { receivesUpdates_ = false; }
    /// Box size in screen pixels.
    eng::Vector2 size{84, 40};
    float fontSize = 24;
    eng::Color background{0.05f, 0.05f, 0.08f, 0.7f};
    eng::Color textColor{1, 0.85f, 0.3f, 1};

    void OnGUI() override;
};

}  // namespace game
