/*
 * Scrolls a clipped list by moving its content panel. Each Update turns wheel, key and drag input
 * into a target offset, which ends in ScrollTo, where it is clamped and then applied to the
 * panel's position. A drag also switches the rows' selectables off and keeps them in a list, so
 * that a later Update can switch exactly those on again.
 */
#include "game/storage/ListScroller.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Ui.h"

namespace game {

namespace {

eng::Ref<eng::RectTransform> RectOf(eng::SceneObject o) {
    return o.GetComponent<eng::RectTransform>();
}

}  // namespace

float ListScroller::maxOffset() const {
    auto view = RectOf(gameObject());
    auto content = RectOf(gameObject().FindChild("ScrollPanel"));
    if (!view || !content) return 0;
    // The margin counts at both ends: rows of 500 in a view of 300 with margin 20 give 500 - 260 =
    // 240.
    return std::max(0.0f, content->sizeDelta.y - (view->sizeDelta.y - 2 * margin));
}

void ListScroller::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    Apply();
}

void ListScroller::Apply() {
    if (auto content = RectOf(gameObject().FindChild("ScrollPanel")))
        content->anchoredPosition = {content->anchoredPosition.x, -margin + offset_};
}

void ListScroller::SetRowsPressable(bool on) {
    if (on) {
        for (auto& s : heldBack_)
            if (s) s->interactable = true;
        heldBack_.clear();
        return;
    }
    eng::SceneObject content = gameObject().FindChild("ScrollPanel");
    for (auto& s : content.GetComponentsInChildren<eng::Selectable>())
        if (s->interactable) {
            // Only rows that were interactable are remembered, so a row disabled for another
            // reason stays disabled after the drag.
            s->interactable = false;
            heldBack_.push_back(s);
        }
}

void ListScroller::Update() {
    eng::Input& in = engine().input();
    // Rows held back during the last drag take presses again once it has ended.
    if (!pressed_ && !heldBack_.empty()) SetRowsPressable(true);

    eng::Rect view = engine().ui().ScreenRect(gameObject());
    auto viewRect = RectOf(gameObject());
    // Screen pixels per reference pixel, to move the rows with the pointer.
    float scale = viewRect && viewRect->sizeDelta.y > 0 ? view.height / viewRect->sizeDelta.y : 1;
    eng::Vector2 pointer = in.mousePosition();

    float wheel = in.mouseScrollDelta().y;
    if (wheel != 0 && view.Contains(pointer)) ScrollBy(-wheel * step);

    if (in.GetKeyDown("Down")) ScrollBy(step);
    if (in.GetKeyDown("Up")) ScrollBy(-step);
    float page = viewRect ? viewRect->sizeDelta.y - 2 * margin : step;
    if (in.GetKeyDown("PageDown")) ScrollBy(page);
    if (in.GetKeyDown("PageUp")) ScrollBy(-page);
    if (in.GetKeyDown("End")) ScrollTo(maxOffset());
    if (in.GetKeyDown("Home")) ScrollTo(0);

    if (in.GetMouseButtonDown(0) && view.Contains(pointer)) {
        pressed_ = true;
        dragging_ = false;
        pressAt_ = pointer;
        offsetAtPress_ = offset_;
    }
    // While a drag runs, the offset computed below replaces any wheel or key scrolling done above.
    if (!pressed_) return;
    float dy = pointer.y - pressAt_.y;  // screen y grows downward: dragging up scrolls on
    if (!dragging_ && std::abs(dy) > dragThreshold) {
        dragging_ = true;
        SetRowsPressable(false);  // the release must not press the row under the pointer
    }
    // Measured from the press, not the last frame, so rounding cannot add up. With scale 2,
    // dragging up 100 pixels (dy = -100) adds 50.
    if (dragging_) ScrollTo(offsetAtPress_ - dy / scale);
    if (!in.GetMouseButton(0)) pressed_ = false;
}

}  // namespace game
