#pragma once
// Turns this frame's mouse, touches and typed text into widget events: presses, clicks, toggles,
// slider drags, joystick deflection, pointer down/up handlers and input-field editing. Each touch is
// its own pointer; the mouse is used only while no touch is down (the first touch is the primary
// pointer, which platforms also report as the mouse).

#include <vector>

#include "engine/ui/UiLayout.h"
#include "engine_api/Widgets.h"

namespace eng {

class Engine;

class PointerRouter {
  public:
    /// Routes the input of this frame through `layout` (laid out at the start of this frame).
    void Update(Engine& e, const UiLayout& layout);
    /// Forgets every pressed pointer and the focus, centring held joysticks (scene unload).
    void Reset(Engine& e);
    /// The input field being edited, or none.
    Ref<InputField> focused() const { return focused_; }
    /// Makes `f` the edited field, ending the edit of another one.
    void Focus(Ref<InputField> f);
    /// Ends editing of the focused field (calls its onEndEdit).
    void EndEdit();

  private:
    struct Pointer {
        int id = 0;
        /// The pressed widget (a selectable or joystick), or none.
        SceneObject target;
        /// The object whose PointerHandlers got onPointerDown, or none.
        SceneObject handlers;
        Vector2 position;
        /// Where the press began.
        Vector2 pressPosition;
    };
    void Press(Engine& e, const UiLayout& l, int id, Vector2 p);
    void Drag(Engine& e, const UiLayout& l, int id, Vector2 p);
    void Release(Engine& e, const UiLayout& l, int id, Vector2 p, bool canceled);
    void EditText(Engine& e);
    Pointer* Find(int id);
    std::vector<Pointer> pointers_;
    Ref<InputField> focused_;
};

}  // namespace eng
