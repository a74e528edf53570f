/*
 * Turns pointer positions and typed text into widget values, and reads or edits the text a widget
 * shows. Each function works on its arguments alone; the two parsers leave out untouched when they
 * return false.
 */
#include "engine/ui/WidgetActions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng {

float SliderValueAt(const Slider& s, const Rect& r, float x) {
    // A zero-width rectangle gives minValue instead of dividing by zero. With range 0 to 10, x 100
    // and width 200, a pointer at 150 gives 0.25, so 2.5.
    float n = r.width > 0 ? std::clamp((x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    return s.minValue + (s.maxValue - s.minValue) * n;
}

Vector2 JoystickDeflection(const JoystickWidget& j, const UiElement& e, Vector2 p) {
    Vector2 c = e.rect.center();
    float rangeX = std::max(1e-3f, j.handleRange * e.scale.x);
    float rangeY = std::max(1e-3f, j.handleRange * e.scale.y);
    Vector2 v{(p.x - c.x) / rangeX, (c.y - p.y) / rangeY};
    float m = v.Magnitude();
    // Only longer vectors are shortened, so (2, 0) becomes (1, 0) while (0.3, 0.4) stays.
    if (m > 1) v = v / m;
    v.x = std::clamp(v.x, -1.0f, 1.0f), v.y = std::clamp(v.y, -1.0f, 1.0f);
    return v;
}

std::string ShownText(SceneObject o) {
    if (auto f = o.GetComponent<InputField>()) return f->text().empty() ? f->placeholder : f->text();
    if (auto t = o.GetComponentInChildren<Text>()) return StripMarkup(t->text);
    return {};
}

void RemoveLastCharacter(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes are 10xxxxxx, so popping goes on through the lead byte.
        if ((c & 0xC0) != 0x80) break;
    }
}

bool ParseToggleValue(const std::string& text, bool& out) {
    if (text == "1" || text == "true" || text == "on") return out = true, true;
    if (text == "0" || text == "false" || text == "off") return out = false, true;
    return false;
}

bool ParseFloatValue(const std::string& text, float& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    float v = 0;
    // from_chars takes no leading plus sign, but does read "inf" and "nan", hence isfinite.
    auto [ptr, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || ptr != e || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace eng
