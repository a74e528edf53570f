#pragma once
// Retained interface: canvases of widgets laid out by anchors on a reference resolution scaled to the
// screen. Layout and hit-testing are the engine's own, so the pointer-over-interface answer is the
// same headless and in a window; the window only draws the result.

#include <functional>
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

/// Screen rectangle in pixels, origin top-left, y down.
struct Rect {
    /// Top-left corner and size.
    float x = 0, y = 0, width = 0, height = 0;
    /// True for points inside (left and top edges included, right and bottom excluded).
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// The middle point.
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

/// Placement of an interface element inside its parent's rectangle. Anchors and pivot are fractions
/// of the parent (0,0 = bottom-left, 1,1 = top-right); offsets are in reference pixels, y up.
class RectTransform : public ComponentT<RectTransform> {
  public:
    RectTransform() { receivesUpdates_ = false; }
    /// Corners of the span in the parent the element stretches with (equal: a point, fixed size).
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// The element's own point placed at the anchor reference (and that it scales about).
    Vector2 pivot{0.5f, 0.5f};
    /// Pivot offset from the anchor reference point.
    Vector2 anchoredPosition;
    /// Size beyond the anchors' span (the size itself when both anchors coincide).
    Vector2 sizeDelta{100, 100};
    /// Sets anchors and size so the element fills its parent, inset by `margin`.
    void Stretch(float margin = 0) {
        anchorMin = {0, 0}, anchorMax = {1, 1}, pivot = {0.5f, 0.5f};
        anchoredPosition = {0, 0}, sizeDelta = {-2 * margin, -2 * margin};
    }
    /// Anchors at one point of the parent (x, y in 0..1) with a fixed size and offset.
    void Place(Vector2 anchor, Vector2 offset, Vector2 size) {
        anchorMin = anchorMax = pivot = anchor;
        anchoredPosition = offset, sizeDelta = size;
    }
};

/// The root of a widget tree. A disabled canvas draws nothing and receives no pointer.
class Canvas : public ComponentT<Canvas> {
  public:
    Canvas() { receivesUpdates_ = false; }
    /// How the reference resolution is scaled to the screen.
    enum class ScaleMode {
        /// The smaller of the width and height ratios: the whole reference area stays on screen and
        /// the canvas grows along the other axis, so a layout that fits the reference fits every aspect.
        Expand,
        /// A blend of the two ratios by `matchWidthOrHeight`.
        MatchWidthOrHeight,
    };
    /// Layout resolution; the canvas scales from it to the screen by `scaleMode`.
    Vector2 referenceResolution{1280, 720};
    ScaleMode scaleMode = ScaleMode::Expand;
    /// With MatchWidthOrHeight: 0 matches width, 1 matches height.
    float matchWidthOrHeight = 0.5f;
    /// Higher orders draw on top and are hit first.
    int sortingOrder = 0;
};

/// Clips the drawing and the pointer of this element's children to its rectangle (a scrolling list's
/// viewport). A child wholly outside is neither drawn, nor hit, nor found by name.
class RectMask : public ComponentT<RectMask> {
  public:
    RectMask() { receivesUpdates_ = false; }
};

/// Engine-wide interface services (Engine::ui()); answers from the last layout, which runs every frame
/// headless too. A stand-in without the interface system finds nothing.
class Ui {
  public:
    virtual ~Ui() = default;
    /// True when an element that takes the pointer lies under the screen point.
    virtual bool IsPointerOverUI(Vector2 screenPoint) = 0;
    /// Elements that take the pointer under the screen point, topmost first.
    virtual std::vector<SceneObject> RaycastAll(Vector2 screenPoint) = 0;
    /// Screen rectangle of an element; zero size when it is not laid out (inactive, no canvas).
    virtual Rect ScreenRect(SceneObject element) = 0;
    /// The active pressable element (button, toggle, slider, input field) with this object name, or none.
    virtual SceneObject FindPressable(const std::string& name) = 0;
    /// Sets a slider, toggle (0/1) or input field by object name as a player would; false when none.
    virtual bool SetValueByName(const std::string& name, const std::string& value) = 0;
    /// Every active pressable element with its interactability and shown text, for reports.
    struct Pressable {
        /// The element's object name.
        std::string name;
        bool interactable = true;
        /// The text it shows.
        std::string text;
        /// Where it lies on screen.
        Rect rect;
    };
    /// Every pressable element laid out this frame, in layout order (a copy).
    virtual std::vector<Pressable> Pressables() = 0;
};

}  // namespace eng
