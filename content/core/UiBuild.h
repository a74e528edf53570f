#pragma once
// Small helpers for laying out interface elements in content builders.

#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

namespace content::ui {

/// An element anchored (and pivoted) at `anchor` of its parent (0..1 from the bottom-left), moved by
/// `offset` reference pixels (y up), `size` pixels large.
inline eng::SceneObject Element(eng::Engine& e, const std::string& name, eng::SceneObject parent,
                                eng::Vector2 anchor, eng::Vector2 offset, eng::Vector2 size) {
    eng::SceneObject o = e.CreateObject(name, parent);
    o.AddComponent<eng::RectTransform>()->Place(anchor, offset, size);
    return o;
}

/// A rounded background on `o`; `blocks` decides whether it takes the pointer.
inline eng::Ref<eng::Image> Background(eng::SceneObject o, eng::Color color, float radius, bool blocks) {
    auto img = o.AddComponent<eng::Image>();
    img->color = color;
    img->cornerRadius = radius;
    img->raycastTarget = blocks;
    return img;
}

/// Text filling its parent (a button's caption, a panel's line).
inline eng::Ref<eng::Text> Caption(eng::Engine& e, eng::SceneObject parent, const std::string& text,
                                   float fontSize, eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
    eng::SceneObject o = e.CreateObject(parent.name() + "Text", parent);
    o.AddComponent<eng::RectTransform>()->Stretch();
    auto t = o.AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    return t;
}

/// A text label of its own at a place in its parent.
inline eng::Ref<eng::Text> Label(eng::Engine& e, const std::string& name, eng::SceneObject parent,
                                 eng::Vector2 anchor, eng::Vector2 offset, eng::Vector2 size,
                                 const std::string& text, float fontSize,
                                 eng::TextAnchor align = eng::TextAnchor::MiddleLeft) {
    auto t = Element(e, name, parent, anchor, offset, size).AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    return t;
}

/// The holder of heads-up buttons that open panels cover (the row under the top bar, the rewind and
/// replay buttons). Made with the canvas, before any panel, so that panels opened later draw over
/// these buttons instead of under them.
inline constexpr const char* kUnderPanelsHolder = "UnderPanels";

/// Makes the holder: a canvas-sized element that draws nothing and takes no pointer.
inline eng::SceneObject MakeUnderPanels(eng::Engine& e, eng::SceneObject canvas) {
    eng::SceneObject holder = e.CreateObject(kUnderPanelsHolder, canvas);
    holder.AddComponent<eng::RectTransform>()->Stretch();
    return holder;
}

/// The canvas's holder of buttons under the panels, or the canvas itself when it has none.
inline eng::SceneObject UnderPanels(eng::SceneObject canvas) {
    eng::SceneObject holder = canvas ? canvas.FindChild(kUnderPanelsHolder) : eng::SceneObject{};
    return holder ? holder : canvas;
}

/// A small rounded button in the row under the top bar, `x` reference pixels from the left edge, with
/// its caption in a child named "Text"; under the panels.
inline eng::Ref<eng::Button> TopRowButton(eng::Engine& e, eng::SceneObject canvas, const char* name,
                                          const char* caption, float x, eng::Color color) {
    eng::SceneObject o = e.CreateObject(name, UnderPanels(canvas));
    o.AddComponent<eng::RectTransform>()->Place({0, 1}, {x, -123}, {112, 42});
    auto img = o.AddComponent<eng::Image>();
    img->color = color;
    img->cornerRadius = 14;
    auto b = o.AddComponent<eng::Button>();
    eng::SceneObject label = e.CreateObject("Text", o);
    label.AddComponent<eng::RectTransform>()->Stretch();
    auto t = label.AddComponent<eng::Text>();
    t->text = caption;
    t->fontSize = 22;
    return b;
}

}  // namespace content::ui
