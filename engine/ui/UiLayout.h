#pragma once
// Lays out canvases of widgets into screen rectangles: each canvas fills the screen, scaled from its
// reference resolution; children are placed in their parent's rectangle by anchors, pivot, offset,
// size and local scale. The element list is in draw order (canvases by sorting order, then hierarchy
// order), so the hit test walks it backwards.

#include <vector>

#include "engine/ui/UiElement.h"
#include "engine_api/Ui.h"

namespace eng {

class UiLayout {
  public:
    /// Lays out the given canvas objects (inactive ones and disabled canvases are skipped).
    void Build(const std::vector<SceneObject>& canvases, Vector2 screen);
    /// Elements in draw order. Valid until the next Build; do not store across frames.
    const std::vector<UiElement>& elements() const { return elements_; }
    /// Index of the element for this object, or -1 when it is not laid out.
    int IndexOf(SceneObject o) const;
    /// Index of the topmost visible element with this object name, or -1.
    int IndexOfName(const std::string& name) const;
    /// Indices of the visible elements that take the pointer at `p`, topmost first.
    std::vector<int> HitAll(Vector2 p) const;
    /// Screen pixels per reference pixel for a canvas on a screen of this size.
    static float CanvasScale(const Canvas& c, Vector2 screen);

  private:
    void AddSubtree(SceneObject o, int parent, int canvas, float upX, float upY, float w, float h,
                    Vector2 scale, float screenH, std::vector<SceneObject>& offToggles);
    std::vector<UiElement> elements_;
};

}  // namespace eng
