/*
 * Turns active canvases into a flat list of screen rectangles and answers which of them lie under
 * a point. Build sorts the canvases, walks each hierarchy with AddSubtree, then makes passes over
 * the finished list for check marks, masks, and the hidden and leaving states. Those passes rely
 * on parents standing before their children, so one forward sweep carries a state down to any
 * depth. Placement is computed with y growing upwards and flipped once, when an element's
 * rectangle is stored. The index and hit queries read the list left by the last Build.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Animator.h"
#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace eng {

namespace {

// The overlap of two rectangles; zero width or height when they do not overlap.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that lie apart give a negative difference, which is clamped: spans 0 to 100 and
    // 150 to 200 give 100 - 150 = -50, stored as 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
// What layout needs from an object's components, read in one pass.
struct Parts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Toggle* toggle = nullptr;
    bool takesPointer = false;
    /// Easing into a state that deactivates it at the end: a panel on its way out.
    bool leaving = false;
};

// A finished transition (progress at 1) no longer counts as leaving, and neither does a current
// state that is missing from the animator's table.
bool Leaving(const Animator& a) {
    if (a.progress() >= 1) return false;
    auto it = a.states.find(a.currentState());
    return it != a.states.end() && it->second.deactivateAtEnd;
}

Parts ReadParts(SceneObject o) {
    Parts p;
    for (Component* c : o.RawComponents()) {
        // RectTransform and Canvas are taken before the enabled check below. AddSubtree depends on
        // this: it has to see a disabled canvas in order to drop the subtree under it.
        if (auto* r = dynamic_cast<RectTransform*>(c)) {
            if (!p.rect) p.rect = r;
            continue;
        }
        if (auto* cv = dynamic_cast<Canvas*>(c)) {
            if (!p.canvas) p.canvas = cv;
            continue;
        }
        if (!c->enabled()) continue;
        if (auto* i = dynamic_cast<Image*>(c)) {
            // The flags are or-ed together, so one enabled component that wants the pointer is
            // enough, whatever the object's other components say.
            p.takesPointer |= i->raycastTarget;
        } else if (auto* t = dynamic_cast<Text*>(c)) {
            p.takesPointer |= t->raycastTarget;
        } else if (auto* s = dynamic_cast<Selectable*>(c)) {
            p.takesPointer = true;
            if (auto* tg = dynamic_cast<Toggle*>(s); tg && !p.toggle) p.toggle = tg;
        } else if (dynamic_cast<JoystickWidget*>(c)) {
            p.takesPointer = true;
        } else if (auto* a = dynamic_cast<Animator*>(c)) {
            p.leaving |= Leaving(*a);
        }
    }
    return p;
}
}  // namespace

float UiLayout::CanvasScale(const Canvas& c, Vector2 screen) {
    float rw = c.referenceResolution.x, rh = c.referenceResolution.y;
    // A size of zero or less would break the divisions and logarithms below, so such canvases are
    // laid out unscaled.
    if (rw <= 0 || rh <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    if (c.scaleMode == Canvas::ScaleMode::Expand) return std::min(screen.x / rw, screen.y / rh);
    float m = std::clamp(c.matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms makes the result a geometric mean of the two ratios. With ratios 2
    // for width and 1 for height and a match of 0.5, the scale is exp(0.693 * 0.5), about 1.41; a
    // match of 0 gives 2 and a match of 1 gives 1.
    float lw = std::log(screen.x / rw), lh = std::log(screen.y / rh);
    return std::exp(lw + (lh - lw) * m);
}

void UiLayout::Build(const std::vector<SceneObject>& canvases, Vector2 screen) {
    elements_.clear();
    std::vector<SceneObject> offToggles;  // check marks of toggles that are off
    std::vector<std::pair<int, SceneObject>> roots;
    for (SceneObject o : canvases) {
        if (!o || !o.activeInHierarchy()) continue;
        auto c = o.GetComponent<Canvas>();
        if (c && c->enabled()) roots.emplace_back(c->sortingOrder, o);
    }
    // The sort is stable, so canvases with equal sorting order keep the order in which the caller
    // listed them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, o] : roots) {
        float s = CanvasScale(*o.GetComponent<Canvas>(), screen);
        // The index is read before the push, so it is the one the new element will get. A root
        // stores it as its own canvas index and has -1 for a parent.
        int self = static_cast<int>(elements_.size());
        Parts parts = ReadParts(o);
        if (parts.toggle && !parts.toggle->isOn() && parts.toggle->graphic)
            offToggles.push_back(parts.toggle->graphic);
        elements_.push_back({o,
                             Rect{0, 0, screen.x, screen.y},
                             {s, s},
                             -1,
                             self,
                             parts.takesPointer,
                             false,
                             false,
                             {},
                             parts.leaving});
        // The root's own RectTransform is not consulted: children are placed in the full screen
        // rectangle, starting from the canvas scale.
        for (int i = 0; i < o.childCount(); ++i)
            AddSubtree(o.GetChild(i), self, self, 0, 0, screen.x, screen.y, {s, s}, screen.y, offToggles);
    }
    // A toggle's check mark shows only while the toggle is on.
    for (SceneObject mark : offToggles)
        if (int g = IndexOf(mark); g >= 0) elements_[g].hidden = true;
    // Masks: each element inherits its parent's clip, narrowed by the parent's rectangle when the
    // parent carries a RectMask. Parents come before their children in the list.
    for (UiElement& e : elements_) {
        if (e.parent < 0) continue;
        // The parent's clip is already final here because the parent was visited earlier. The list
        // does not grow in this loop, so the reference stays valid.
        const UiElement& p = elements_[e.parent];
        e.clipped = p.clipped;
        e.clip = p.clip;
        if (p.object.GetComponent<RectMask>()) {
            e.clip = p.clipped ? Intersect(p.clip, p.rect) : p.rect;
            e.clipped = true;
        }
        // An element wholly outside its mask is marked hidden, which keeps it out of drawing and
        // hit tests; the next loop passes that on to its children.
        if (e.clipped && (e.clip.width <= 0 || e.clip.height <= 0 || Intersect(e.clip, e.rect).width <= 0 ||
                          Intersect(e.clip, e.rect).height <= 0))
            e.hidden = true;
    }
    for (UiElement& e : elements_) {
        if (e.parent >= 0 && elements_[e.parent].hidden) e.hidden = true;
        // A panel sliding out is still drawn, but presses go to what lies under it.
        if (e.parent >= 0 && elements_[e.parent].leaving) e.leaving = true;
        // This runs after the parent's state has been copied, so it covers the leaving element
        // itself and everything below it.
        if (e.leaving) e.takesPointer = false;
    }
}

void UiLayout::AddSubtree(SceneObject o, int parent, int canvas, float upX, float upY, float w, float h,
                          Vector2 scale, float screenH, std::vector<SceneObject>& offToggles) {
    // Returning before the push leaves the whole subtree out of the list, so IndexOf gives -1 for
    // its objects.
    if (!o.activeInHierarchy()) return;
    Parts parts = ReadParts(o);
    if (parts.canvas && !parts.canvas->enabled()) return;
    if (parts.toggle && !parts.toggle->isOn() && parts.toggle->graphic)
        offToggles.push_back(parts.toggle->graphic);
    // An object without a RectTransform takes over its parent's rectangle and scale unchanged.
    float minX = upX, minY = upY, sw = w, sh = h;
    Vector2 childScale = scale;
    if (RectTransform* rt = parts.rect) {
        // Anchors are fractions of the parent's size, while sizeDelta and anchoredPosition are in
        // reference units and need the scale. Across a parent 800 wide at x 0, anchors 0 and 1
        // with sizeDelta -40, pivot 0.5 and scale 1 give width 760, pivot point 400 and left edge
        // 20.
        float ax0 = upX + rt->anchorMin.x * w, ay0 = upY + rt->anchorMin.y * h;
        float ax1 = upX + rt->anchorMax.x * w, ay1 = upY + rt->anchorMax.y * h;
        float szX = std::max(0.0f, ax1 - ax0 + rt->sizeDelta.x * scale.x);
        float szY = std::max(0.0f, ay1 - ay0 + rt->sizeDelta.y * scale.y);
        float px = ax0 + (ax1 - ax0) * rt->pivot.x + rt->anchoredPosition.x * scale.x;
        float py = ay0 + (ay1 - ay0) * rt->pivot.y + rt->anchoredPosition.y * scale.y;
        Vector3 ls = o.localScale();
        // Local scale is applied after the pivot point is found, so the element grows or shrinks
        // around its pivot.
        sw = szX * ls.x, sh = szY * ls.y;
        minX = px - sw * rt->pivot.x, minY = py - sh * rt->pivot.y;
        childScale = {scale.x * ls.x, scale.y * ls.y};
    }
    int self = static_cast<int>(elements_.size());
    // This is the flip to y growing downwards: on a screen 1080 high, a bottom edge at 100 and a
    // height of 50 give a top of 930.
    Rect r{minX, screenH - (minY + sh), sw, sh};
    elements_.push_back(
        {o, r, childScale, parent, canvas, parts.takesPointer, false, false, {}, parts.leaving});
    // Children get the unflipped minX and minY, and the parent as an index, because their pushes
    // may reallocate the list.
    for (int i = 0; i < o.childCount(); ++i)
        AddSubtree(o.GetChild(i), self, canvas, minX, minY, sw, sh, childScale, screenH, offToggles);
}

int UiLayout::IndexOf(SceneObject o) const {
    if (!o) return -1;
    for (size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].object == o) return static_cast<int>(i);
    return -1;
}

int UiLayout::IndexOfName(const std::string& name) const {
    // The decrement inside the condition lets an unsigned index run down to 0 and stop without
    // wrapping. Walking backwards finds the element drawn last.
    for (size_t i = elements_.size(); i-- > 0;)
        if (!elements_[i].hidden && elements_[i].object.name() == name) return static_cast<int>(i);
    return -1;
}

std::vector<int> UiLayout::HitAll(Vector2 p) const {
    std::vector<int> out;
    for (size_t i = elements_.size(); i-- > 0;) {
        const UiElement& e = elements_[i];
        // The clip is tested as well as the rectangle, so the part of a widget cut off by a mask
        // cannot be pressed.
        if (e.takesPointer && !e.hidden && e.rect.Contains(p) && (!e.clipped || e.clip.Contains(p)))
            out.push_back(static_cast<int>(i));
    }
    return out;
}

}  // namespace eng
