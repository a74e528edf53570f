#pragma once
// One laid-out interface element of the current frame.

#include "engine_api/SceneObject.h"
#include "engine_api/Ui.h"

namespace eng {

struct UiElement {
    SceneObject object;
    /// Screen rectangle in pixels (y down).
    Rect rect;
    /// Screen pixels per reference pixel on each axis (canvas scale times local scales).
    Vector2 scale{1, 1};
    /// Index of the parent element in the layout, -1 for a canvas root.
    int parent = -1;
    /// Index of the canvas root element this element belongs to.
    int canvas = 0;
    /// Takes the pointer: a raycast-target image or text, a selectable or a joystick.
    bool takesPointer = false;
    /// Not drawn and not hit: the check mark of a toggle that is off, and its children; an element
    /// wholly outside the RectMask of an ancestor.
    bool hidden = false;
    /// Whether an ancestor carries a RectMask; drawing and hits are then limited to `clip`.
    bool clipped = false;
    Rect clip;
    /// It or an ancestor is animating into a state that deactivates it (a closing panel): drawn but
    /// not hit.
    bool leaving = false;
};

}  // namespace eng
