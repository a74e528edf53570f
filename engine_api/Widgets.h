#pragma once
// Interface widgets: components on objects that carry a RectTransform under a Canvas.

#include <functional>
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"

namespace eng {

/// A list of handlers called in order. Copying a widget copies its handlers too (lambdas keep whatever
/// they captured: capture handles, never raw pointers to scene objects).
template <class... Args>
class Event {
  public:
    /// Appends a handler; the same handler added twice is called twice.
    void AddListener(std::function<void(Args...)> f) { handlers_.push_back(std::move(f)); }
    /// Removes every handler.
    void RemoveAllListeners() { handlers_.clear(); }
    /// Calls the handlers present when the call began, in order; a handler may add or remove handlers
    /// (or destroy the widget) safely.
    void Invoke(Args... a) const {
        auto copy = handlers_;
        for (auto& h : copy) h(a...);
    }
    /// Number of handlers.
    size_t listenerCount() const { return handlers_.size(); }

  private:
    std::vector<std::function<void(Args...)>> handlers_;
};

/// Where a text sits in its rectangle: row (upper, middle, lower) and column (left, centre, right).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A filled rectangle, optionally textured or rounded: panels, pictures, button backgrounds.
class Image : public ComponentT<Image> {
  public:
    Image() { receivesUpdates_ = false; }
    /// Fill colour (multiplies the texture); alpha 0 draws nothing, and raycastTarget alone decides the
    /// pointer.
    Color color = Color::White();
    /// Stretched over the rectangle; none fills with `color` alone.
    Texture texture;
    /// Rounding of the corners in reference pixels (0 = square; limited to half the shorter side).
    float cornerRadius = 8;
    /// Whether the image takes the pointer (and so blocks placement beneath it).
    bool raycastTarget = true;
    /// A ring drawn just inside the edge when wider than 0 (interface units), e.g. to mark the chosen
    /// one of several buttons.
    float outlineWidth = 0;
    Color outlineColor = Color::White();
};

/// A text label. Understands "<b>...</b>" and "<color=name|#rrggbb>...</color>" markup.
class Text : public ComponentT<Text> {
  public:
    Text() { receivesUpdates_ = false; }
    /// UTF-8 text with markup; lines break at "\n".
    std::string text;
    /// Glyph height in reference pixels (scaled with the canvas).
    float fontSize = 24;
    /// Colour of text outside <color> tags.
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Bold outside <b> tags.
    bool bold = false;
    /// Whether the label takes the pointer (off: presses go through to what is below).
    bool raycastTarget = false;
    /// A dark (or any) rim around the letters when its alpha is above 0, keeping coloured text
    /// readable over a pale or busy background.
    Color outline = Color::Clear();
};

/// One run of text with its style, as the markup parser produces it.
struct TextRun {
    std::string text;
    bool bold = false;
    Color color;
};
/// Splits marked-up text into runs; colours are #rrggbb, #rrggbbaa or red, green, blue, yellow, white,
/// black, orange (any case); unknown or unbalanced tags are kept as plain text.
std::vector<TextRun> ParseMarkup(const std::string& text, Color baseColor, bool baseBold);
/// The text with markup removed.
std::string StripMarkup(const std::string& text);

/// Colours a pressable element shows in its states.
struct ColorBlock {
    /// Idle, under the pointer, held down, and not interactable.
    Color normal = Color::White();
    Color highlighted{0.92f, 0.92f, 0.92f, 1};
    Color pressed{0.75f, 0.75f, 0.75f, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
};

/// Base of pressable elements.
class Selectable : public Component {
  public:
    Selectable() { receivesUpdates_ = false; }
    /// A non-interactable element shows `colors.disabled`, still blocks the pointer, and fires nothing.
    bool interactable = true;
    ColorBlock colors;
    /// The image tinted by state (the element's own Image when unset).
    Ref<Image> targetGraphic;
    /// Set by the interface while a pointer holds the element down / is over it (read only).
    bool isPressed = false;
    bool isHovered = false;
};

/// A pressable element: a press and release over it is a click.
class Button : public ComponentT<Button, Selectable> {
  public:
    /// Called once per click, during the interface's pointer pass (before Update).
    Event<> onClick;
};

class ToggleGroup;

/// Pointer id of the mouse (touches use their finger ids, which are never negative).
inline constexpr int kMousePointerId = -2;

/// An on/off element: a click flips it.
class Toggle : public ComponentT<Toggle, Selectable> {
  public:
    /// The current state (off by default).
    bool isOn() const { return isOn_; }
    /// Sets the state and calls onValueChanged when it changes; within a group, switching one on
    /// switches the others off (each of them notified first), and switching off the last one that is on
    /// does nothing unless the group allows switch-off.
    void SetIsOn(bool on);
    /// Sets the state without calling handlers.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    /// The group this toggle belongs to; none for a free toggle.
    Ref<ToggleGroup> group;
    /// The check mark shown while on.
    SceneObject graphic;
    /// Called with the new state after every change.
    Event<bool> onValueChanged;
    /// A copied toggle refers to the copies of its group and check mark.
    void RemapReferences(const CloneMap& m) override;

  private:
    bool isOn_ = false;
};

/// Keeps exactly one of its toggles on (or none, with allowSwitchOff).
class ToggleGroup : public ComponentT<ToggleGroup> {
  public:
    ToggleGroup() { receivesUpdates_ = false; }
    /// Lets the last toggle that is on be switched off.
    bool allowSwitchOff = false;
    /// The enabled toggles on active objects that name this group, in scene order; empty once the
    /// group is destroyed. The handles stay checked; the list itself is a copy.
    std::vector<Ref<Toggle>> Toggles() const;
};

/// A value picked by dragging a knob along the element's width.
class Slider : public ComponentT<Slider, Selectable> {
  public:
    /// The range (either order works); values are kept inside it.
    float minValue = 0, maxValue = 1;
    /// Rounds every value to an integer.
    bool wholeNumbers = false;
    /// The current value.
    float value() const { return value_; }
    /// Clamps (and rounds for whole numbers), then calls onValueChanged when the value changes; a value
    /// that is not finite becomes the lower end.
    void SetValue(float v);
    /// SetValue without calling the handlers.
    void SetValueWithoutNotify(float v);
    /// The value as a fraction of the range, 0..1; 0 when the range is empty or reversed.
    float normalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    }
    /// Called with the new value after every change (also while dragging).
    Event<float> onValueChanged;

  private:
    float value_ = 0;
};

/// A one-line text field: a click focuses it, typing edits it, Return or a click elsewhere ends editing.
class InputField : public ComponentT<InputField, Selectable> {
  public:
    /// The current text (UTF-8), a copy.
    std::string text() const { return text_; }
    /// Sets the text (cut to characterLimit characters when it is above 0, never inside a UTF-8
    /// sequence) and calls onValueChanged when it changed.
    void SetText(const std::string& t);
    /// Most characters the field holds; 0 = no limit.
    int characterLimit = 0;
    /// Shown greyed while the text is empty.
    std::string placeholder;
    /// Set by the interface while the field takes typed text (read only).
    bool isFocused = false;
    /// Called with the new text after every change.
    Event<std::string> onValueChanged;
    /// Called when editing ends (Return, or focus lost).
    Event<std::string> onEndEdit;

  private:
    std::string text_;
};

/// Press and release handlers on any element (used for hold-to-act buttons).
class PointerHandlers : public ComponentT<PointerHandlers> {
  public:
    PointerHandlers() { receivesUpdates_ = false; }
    /// Called when a pointer goes down on the element, and when that pointer is released (anywhere).
    Event<> onPointerDown;
    Event<> onPointerUp;
};

/// An on-screen joystick drawn on an interface element; its deflection is read through
/// Input::Joystick(name of the object).
class JoystickWidget : public ComponentT<JoystickWidget> {
  public:
    JoystickWidget() { receivesUpdates_ = false; }
    /// Knob travel in reference pixels.
    float handleRange = 60;
    /// Colours of the ring and of the knob.
    Color baseColor{1, 1, 1, 0.25f};
    Color knobColor{1, 1, 1, 0.7f};
    /// Current deflection, each axis in [-1, 1], inside the unit circle.
    Vector2 value;
    /// The pointer holding the knob: -1 none, kMousePointerId for the mouse, else a touch's fingerId.
    int activePointer = -1;
};

}  // namespace eng
