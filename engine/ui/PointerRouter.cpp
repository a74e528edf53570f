/*
 * Feeds one frame of input through the laid-out elements. Each pointer is stored by Press and
 * removed by Release, and the widget found at the press keeps receiving its drags even when the
 * pointer leaves it. Update clears the state flags, lets go of widgets that vanished, handles
 * touches and then the mouse, and finally marks pressed widgets and edits text. Callbacks run in
 * the middle of this, so stored state is updated before they are invoked where they could touch
 * it.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/ui/WidgetActions.h"
#include "engine_api/Engine.h"
#include "engine_api/Input.h"

namespace eng {

namespace {

// The widget a hit element belongs to: the element itself or its nearest ancestor that is a
// selectable or joystick (so a button's icon presses the button).
SceneObject WidgetAt(const UiLayout& l, int index) {
    // Climbs through parent indices until -1. A disabled widget is passed over, and an index of -1
    // finds nothing.
    for (int i = index; i >= 0; i = l.elements()[i].parent) {
        SceneObject o = l.elements()[i].object;
        if (auto s = o.GetComponent<Selectable>(); s && s->enabled()) return o;
        if (auto j = o.GetComponent<JoystickWidget>(); j && j->enabled()) return o;
    }
    return {};
}

// Searched separately from the widget, so the handlers may sit on another object, such as a panel
// around the pressed button.
SceneObject HandlersAt(const UiLayout& l, int index) {
    for (int i = index; i >= 0; i = l.elements()[i].parent) {
        SceneObject o = l.elements()[i].object;
        if (auto h = o.GetComponent<PointerHandlers>(); h && h->enabled()) return o;
    }
    return {};
}

int TopHit(const UiLayout& l, Vector2 p) {
    auto hits = l.HitAll(p);
    return hits.empty() ? -1 : hits.front();
}

bool Interactable(SceneObject o) {
    auto s = o.GetComponent<Selectable>();
    // WidgetAt does not look at `interactable`, so a greyed-out widget still captures the press;
    // this test keeps it from acting on release.
    return s && s->enabled() && s->interactable;
}

void CentreJoystick(Engine& e, SceneObject o, int id) {
    auto j = o.GetComponent<JoystickWidget>();
    // Only the pointer that holds the stick may centre it, so lifting another finger changes
    // nothing.
    if (!j || j->activePointer != id) return;
    j->activePointer = -1;
    j->value = {};
    e.input().SetJoystick(o.name(), {});
}

void MoveJoystick(Engine& e, const UiLayout& l, SceneObject o, int id, Vector2 p) {
    auto j = o.GetComponent<JoystickWidget>();
    int index = l.IndexOf(o);
    // The stick must still be in the layout, since its deflection is measured against its
    // rectangle.
    if (!j || j->activePointer != id || index < 0) return;
    j->value = JoystickDeflection(*j, l.elements()[index], p);
    e.input().SetJoystick(o.name(), j->value);
}

void SlideTo(const UiLayout& l, SceneObject o, Vector2 p) {
    auto s = o.GetComponent<Slider>();
    int index = l.IndexOf(o);
    // Does nothing for a target that is not a slider, which lets callers pass in whatever was
    // pressed.
    if (!s || !s->interactable || index < 0) return;
    Rect r = l.elements()[index].rect;
    s->SetValue(SliderValueAt(*s, r, p.x));
}

}  // namespace

PointerRouter::Pointer* PointerRouter::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void PointerRouter::Update(Engine& e, const UiLayout& l) {
    Input& in = e.input();
    // State flags are recomputed every frame from the pointers.
    for (const UiElement& el : l.elements())
        if (auto s = el.object.GetComponent<Selectable>()) s->isPressed = s->isHovered = false;
    // A joystick that disappeared while held springs back.
    for (Pointer& p : pointers_)
        if (p.target && l.IndexOf(p.target) < 0) CentreJoystick(e, p.target, p.id);
    // A field that left the layout or became non-interactable ends its edit the normal way, with
    // its onEndEdit.
    if (focused_ && (l.IndexOf(focused_.gameObject()) < 0 || !focused_->interactable)) EndEdit();

    int touches = in.touchCount();
    std::vector<int> seen;
    for (int i = 0; i < touches; ++i) {
        Touch t = in.GetTouch(i);
        seen.push_back(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                // An id that is already down is not pressed twice, which keeps ids unique in
                // `pointers_`.
                if (!Find(t.fingerId)) Press(e, l, t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Drag(e, l, t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(e, l, t.fingerId, t.position, t.phase == TouchPhase::Canceled);
                break;
        }
    }
    // Touches that vanished without an end phase count as canceled.
    std::vector<Pointer> lost;
    // Collected into a copy first, because Release erases from `pointers_` and would invalidate
    // this loop.
    for (const Pointer& p : pointers_)
        if (p.id != kMousePointerId && std::find(seen.begin(), seen.end(), p.id) == seen.end())
            lost.push_back(p);
    for (const Pointer& p : lost) Release(e, l, p.id, p.position, true);

    bool touchActive = touches > 0 || std::any_of(pointers_.begin(), pointers_.end(),
                                                  [](const Pointer& p) { return p.id != kMousePointerId; });
    Vector2 mouse = in.mousePosition();
    if (!touchActive) {
        if (in.GetMouseButtonDown(0) && !Find(kMousePointerId)) Press(e, l, kMousePointerId, mouse);
        if (Find(kMousePointerId)) {
            // The second test also catches a button whose release edge was missed. When press and
            // release are reported in the same frame, Press ran just above and Release follows
            // here, so a quick click still counts.
            if (in.GetMouseButtonUp(0) || !in.GetMouseButton(0))
                Release(e, l, kMousePointerId, mouse, false);
            else
                Drag(e, l, kMousePointerId, mouse);
        }
        if (SceneObject w = WidgetAt(l, TopHit(l, mouse)))
            if (auto s = w.GetComponent<Selectable>()) s->isHovered = true;
    } else if (Find(kMousePointerId)) {
        // A touch takes over from a held mouse button; the cancel keeps the mouse press from also
        // clicking.
        Release(e, l, kMousePointerId, mouse, true);
    }
    // Pressed look: held and still over the widget.
    for (const Pointer& p : pointers_)
        if (auto s = p.target.GetComponent<Selectable>())
            if (WidgetAt(l, TopHit(l, p.position)) == p.target) s->isPressed = true;
    // Comes last, so a field focused by a click in this frame already receives the text typed in
    // it.
    EditText(e);
}

void PointerRouter::Press(Engine& e, const UiLayout& l, int id, Vector2 p) {
    int top = TopHit(l, p);
    SceneObject target = WidgetAt(l, top);
    SceneObject handlers = HandlersAt(l, top);
    // Comes before the check for an empty hit, so pressing bare background also ends the edit.
    // Pressing the focused field itself keeps it.
    if (focused_ && focused_.gameObject() != target) EndEdit();
    if (top < 0) return;
    // Stored even without a widget, so that the handlers get their matching onPointerUp. The last
    // position and the press position start out equal.
    pointers_.push_back({id, target, handlers, p, p});
    if (auto h = handlers.GetComponent<PointerHandlers>()) h->onPointerDown.Invoke();
    if (!target) return;
    // -1 means the stick is free; a second finger cannot take it from the first. It deflects at
    // once, without waiting for a move.
    if (auto j = target.GetComponent<JoystickWidget>(); j && j->activePointer == -1) {
        j->activePointer = id;
        MoveJoystick(e, l, target, id, p);
    }
    SlideTo(l, target, p);
}

void PointerRouter::Drag(Engine& e, const UiLayout& l, int id, Vector2 p) {
    Pointer* ptr = Find(id);
    if (!ptr) return;
    ptr->position = p;
    SceneObject target = ptr->target;
    if (!target) return;
    MoveJoystick(e, l, target, id, p);
    SlideTo(l, target, p);
}

void PointerRouter::Release(Engine& e, const UiLayout& l, int id, Vector2 p, bool canceled) {
    Pointer* ptr = Find(id);
    if (!ptr) return;
    // Copied and erased before any callback, since a handler that calls Reset would leave `ptr`
    // dangling. The handlers hear onPointerUp even when the press is canceled.
    Pointer done = *ptr;
    pointers_.erase(pointers_.begin() + (ptr - pointers_.data()));
    if (auto h = done.handlers.GetComponent<PointerHandlers>()) h->onPointerUp.Invoke();
    SceneObject target = done.target;
    if (!target) return;
    // Precedes the cancel check, so a canceled touch also lets the stick spring back.
    CentreJoystick(e, target, id);
    // A tap that stayed where it began counts even when the widget slid away under it (a panel
    // closed while it is still opening); a press dragged off the widget does not.
    constexpr float kTapSlop = 6;
    // From (100, 100) to (103, 104) is 5 pixels and counts as a tap. To (106, 108) it is 10, so
    // the same widget must still lie under the pointer.
    bool tap = (p - done.pressPosition).Magnitude() <= kTapSlop;
    if (canceled || !Interactable(target) || (!tap && WidgetAt(l, TopHit(l, p)) != target)) return;
    if (auto b = target.GetComponent<Button>()) b->onClick.Invoke();
    if (auto t = target.GetComponent<Toggle>()) t->SetIsOn(!t->isOn());
    if (auto f = target.GetComponent<InputField>()) Focus(f);
}

void PointerRouter::Focus(Ref<InputField> f) {
    if (f == focused_) return;
    // Must precede the assignment, because EndEdit clears `focused_`. The early return above keeps
    // a second click on the same field from ending its edit.
    EndEdit();
    focused_ = f;
    if (f) f->isFocused = true;
}

void PointerRouter::EndEdit() {
    Ref<InputField> f = focused_;
    // Cleared before the callback, so an onEndEdit handler that calls EndEdit again finds nothing
    // to end.
    focused_ = {};
    if (!f) return;
    f->isFocused = false;
    f->onEndEdit.Invoke(f->text());
}

void PointerRouter::EditText(Engine& e) {
    if (!focused_) return;
    Input& in = e.input();
    std::string typed = in.inputString();
    if (!typed.empty()) focused_->SetText(focused_->text() + typed);
    // Typed text is appended first, so "ab" and Backspace in one frame add just "a". The focus is
    // tested again in case setting the text ended the edit.
    if (focused_ && in.GetKeyDown("Backspace")) {
        std::string t = focused_->text();
        RemoveLastCharacter(t);
        focused_->SetText(t);
    }
    if (focused_ && in.GetKeyDown("Return")) EndEdit();
}

// Unlike EndEdit and Release, this drops everything without calling onEndEdit, onPointerUp or
// onClick.
void PointerRouter::Reset(Engine& e) {
    for (const Pointer& p : pointers_)
        if (p.target) CentreJoystick(e, p.target, p.id);
    pointers_.clear();
    if (focused_) focused_->isFocused = false;
    focused_ = {};
}

}  // namespace eng
