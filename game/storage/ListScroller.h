#pragma once
// Scrolls a clipped list: its own object is the viewport (with a RectMask), the child "ScrollPanel"
// holds the rows and moves. The mouse wheel over the list, a drag across it, Up/Down, PageUp/PageDown
// and Home/End scroll it; a drag never presses the row it started on.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class ListScroller : public eng::ComponentT<ListScroller> {
  public:
    /// Reference pixels between the viewport's top edge and the first row (and under the last).
    float margin = 20;
    /// Reference pixels one wheel notch and one Up/Down key press scroll.
    float step = 64;
    /// Screen pixels a press must travel before it becomes a drag.
    float dragThreshold = 8;

    /// Reference pixels the rows are scrolled up by (0 shows the first row at the top).
    float offset() const { return offset_; }
    /// The largest offset: the rows' height beyond what the viewport shows (0 when they all fit).
    float maxOffset() const;
    /// Scrolls to `offset`, clamped to [0, maxOffset()].
    void ScrollTo(float offset);
    void ScrollBy(float delta) { ScrollTo(offset_ + delta); }

    void Update() override;

  private:
    void Apply();
    void SetRowsPressable(bool on);
    float offset_ = 0;
    bool pressed_ = false, dragging_ = false;
    eng::Vector2 pressAt_;
    float offsetAtPress_ = 0;
    std::vector<eng::Ref<eng::Selectable>> heldBack_;
};

}  // namespace game
