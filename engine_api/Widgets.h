#pragma once
// Interface widgets: components on objects that carry a RectTransform under a Canvas.

#include <functional>
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"

namespace eng {

/// A list of handlers called in order.
template <class... Args>
class Event {
  public:
    void AddListener(std::function<void(Args...)> f) { handlers_.push_back(std::move(f)); }
    void RemoveAllListeners() { handlers_.clear(); }
    void Invoke(Args... a) const {
        auto copy = handlers_;
        for (auto& h : copy) h(a...);
    }
    size_t listenerCount() const { return handlers_.size(); }

  private:
    std::vector<std::function<void(Args...)>> handlers_;
};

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
    Color color = Color::White();
    Texture texture;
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
    std::string text;
    float fontSize = 24;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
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
/// Splits marked-up text into runs; unknown or unbalanced tags are kept as plain text.
std::vector<TextRun> ParseMarkup(const std::string& text, Color baseColor, bool baseBold);
/// The text with markup removed.
std::string StripMarkup(const std::string& text);

/// Colours a pressable element shows in its states.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.92f, 0.92f, 0.92f, 1};
    Color pressed{0.75f, 0.75f, 0.75f, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
};

/// Base of pressable elements.
class Selectable : public Component {
  public:
    Selectable() { receivesUpdates_ = false; }
    bool interactable = true;
    ColorBlock colors;
    /// The image tinted by state (the element's own Image when unset).
    Ref<Image> targetGraphic;
    bool isPressed = false;
    bool isHovered = false;
};

class Button : public ComponentT<Button, Selectable> {
  public:
    Event<> onClick;
};

class ToggleGroup;

/// Pointer id of the mouse (touches use their finger ids, which are never negative).
inline constexpr int kMousePointerId = -2;

class Toggle : public ComponentT<Toggle, Selectable> {
  public:
    bool isOn() const { return isOn_; }
    /// Sets the state and calls onValueChanged when it changes; within a group, switching one on
    /// switches the others off.
    void SetIsOn(bool on);
    /// Sets the state without calling handlers.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    Ref<ToggleGroup> group;
    /// The check mark shown while on.
    SceneObject graphic;
    Event<bool> onValueChanged;
    void RemapReferences(const CloneMap& m) override;

  private:
    bool isOn_ = false;
};

/// Keeps exactly one of its toggles on (or none, with allowSwitchOff).
class ToggleGroup : public ComponentT<ToggleGroup> {
  public:
    ToggleGroup() { receivesUpdates_ = false; }
    bool allowSwitchOff = false;
    /// The toggles that name this group, active ones only.
    std::vector<Ref<Toggle>> Toggles() const;
};

class Slider : public ComponentT<Slider, Selectable> {
  public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value() const { return value_; }
    /// Clamps (and rounds for whole numbers), then calls onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    }
    Event<float> onValueChanged;

  private:
    float value_ = 0;
};

class InputField : public ComponentT<InputField, Selectable> {
  public:
    std::string text() const { return text_; }
    /// Sets the text (cut to characterLimit when it is above 0) and calls onValueChanged.
    void SetText(const std::string& t);
    int characterLimit = 0;
    std::string placeholder;
    bool isFocused = false;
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
    Color baseColor{1, 1, 1, 0.25f};
    Color knobColor{1, 1, 1, 0.7f};
    /// Current deflection, each axis in [-1, 1], inside the unit circle.
    Vector2 value;
    /// The pointer holding the knob: -1 none, kMousePointerId for the mouse, else a touch's fingerId.
    int activePointer = -1;
};

}  // namespace eng
