// Drawing goes into ImGui's background draw list, so tool windows stay above the game interface.
// Everything is vector shapes and text: rounded panels with soft shadows, state tints, check marks,
// slider tracks, carets and joystick rings.

#include "engine/ui/UiPainter.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/ui/UiFonts.h"
#include "engine/ui/UiTextLayout.h"

namespace eng {

namespace {

// Used for the ticked box, the filled part and rim of a slider, and the caret.
constexpr Color kAccent{0.24f, 0.56f, 0.98f, 1};
constexpr Color kTrack{0.16f, 0.18f, 0.22f, 0.85f};
// Background of an input field whose object has no Image of its own.
constexpr Color kFieldBack{0.97f, 0.97f, 0.98f, 1};
// Used when the field's object has no Text component to supply a colour.
constexpr Color kFieldText{0.1f, 0.11f, 0.13f, 1};
/// Screen height the immediate-mode pass is laid out for.
constexpr Color kPlaceholder{0.45f, 0.47f, 0.52f, 1};

// The extra alpha multiplies the colour's own, and the product is clamped to 0..1 before packing.
ImU32 Col(Color c, float alpha = 1) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}
// Multiplies channel by channel, so white leaves the other colour unchanged and a tint can darken
// or fade but not brighten while its channels stay within 0..1.
Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

struct Faces {
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;  // none: bold is drawn twice, one pixel apart
};

// Looks the fonts up by name in the atlas. A missing regular face falls back to ImGui's current
// font; a missing bold face stays null, which Text takes as the signal to imitate it.
Faces FindFaces() {
    Faces f;
    for (ImFont* font : ImGui::GetIO().Fonts->Fonts) {
        const char* name = font->GetDebugName();
        if (std::strcmp(name, kUiRegularFontName) == 0) f.regular = font;
        if (std::strcmp(name, kUiBoldFontName) == 0) f.bold = font;
    }
    if (!f.regular) f.regular = ImGui::GetFont();
    return f;
}

// Wraps one draw list and its fonts for the length of a paint call. Positions and sizes are in
// screen pixels, and the scale arguments bring fixed design sizes such as shadow offsets and line
// widths to the same units.
class Painter {
  public:
    Painter(ImDrawList& dl, Faces faces) : dl_(dl), faces_(faces) {}

    /// A rounded panel with a soft shadow under opaque enough fills.
    void Panel(const Rect& r, Color c, float radius, float scale) {
        if (c.a <= 0.01f || r.width <= 0 || r.height <= 0) return;
        // A corner cannot be rounder than half the shorter side, so a large radius turns the panel
        // into a pill shape.
        radius = std::min(radius, std::min(r.width, r.height) * 0.5f);
        // Shadows are filled shapes lying under the whole panel, so they would show through a
        // fainter fill.
        if (c.a > 0.3f) {
            // Three layers go from widest to narrowest, and their overlap makes the shadow densest
            // near the panel. At scale 1 they reach out 4.5, 3 and 1.5 pixels, each shifted down
            // by 2.5.
            for (int i = 3; i >= 1; --i) {
                float grow = static_cast<float>(i) * 1.5f * scale;
                Rect s{r.x - grow, r.y - grow + 2.5f * scale, r.width + 2 * grow, r.height + 2 * grow};
                Fill(s, Color{0, 0, 0, 0.07f * c.a}, radius + grow);
            }
        }
        Fill(r, c, radius);
    }

    /// A rounded ring of `width` pixels just inside the edge of `r`.
    void Ring(const Rect& r, Color c, float radius, float width) {
        if (c.a <= 0.01f || r.width <= 0 || r.height <= 0) return;
        // A stroke is centred on its path, so the path moves in by half the width to keep the
        // outer half from spilling over the edge. The radius shrinks by the same amount to stay
        // parallel to the corner.
        float h = width * 0.5f;
        radius = std::min(radius, std::min(r.width, r.height) * 0.5f);
        dl_.AddRect(ImVec2(r.x + h, r.y + h), ImVec2(r.x + r.width - h, r.y + r.height - h), Col(c),
                    std::max(radius - h, 0.0f), 0, width);
    }

    /// A textured rectangle with rounded corners, tinted.
    void Picture(const Rect& r, void* texture, Color tint, float radius) {
        if (r.width <= 0 || r.height <= 0) return;
        radius = std::min(radius, std::min(r.width, r.height) * 0.5f);
        // The texture coordinates run from 0 to 1 on both axes, so the whole texture is stretched
        // to the rectangle whatever its proportions.
        dl_.AddImageRounded(static_cast<ImTextureID>(texture), ImVec2(r.x, r.y),
                            ImVec2(r.x + r.width, r.y + r.height), ImVec2(0, 0), ImVec2(1, 1), Col(tint),
                            radius);
    }

    void Fill(const Rect& r, Color c, float radius) {
        dl_.AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), Col(c), radius);
    }

    /// Marked-up text in a box with the given alignment and size in pixels.
    void Text(const std::string& text, const Rect& box, float size, Color color, bool bold, TextAnchor align,
              bool wrap, bool markup = true, Color outline = Color::Clear(), float lineSpacing = 1.2f) {
        if (text.empty() || size < 1) return;
        // Without markup the string becomes a single run, so tags typed by a player appear as
        // plain characters.
        auto runs = markup ? ParseMarkup(text, color, bold) : std::vector<TextRun>{{text, bold, color}};
        // This has to choose the same face as the drawing loop below, or wrapping and alignment
        // would not match the drawn letters. Imitated bold counts one extra pixel for its second
        // copy.
        auto measure = [&](std::string_view s, bool b) {
            ImFont* f = b && faces_.bold ? faces_.bold : faces_.regular;
            return f->CalcTextSizeA(size, FLT_MAX, 0, s.data(), s.data() + s.size()).x +
                   (b && !faces_.bold ? 1 : 0);
        };
        for (const PlacedText& p : LayoutText(runs, box, size * lineSpacing, align, wrap, measure)) {
            ImFont* f = p.bold && faces_.bold ? faces_.bold : faces_.regular;
            // Rounding to whole pixels keeps glyphs sharp. The shift of a tenth of the size
            // centres letters in a line at the default spacing: size 20 gives lines of 24, and
            // half of the spare 4 is 2.
            ImVec2 pos(std::round(p.position.x), std::round(p.position.y + size * 0.1f));
            const char* b = p.text.data();
            const char* e = b + p.text.size();
            if (outline.a > 0) {
                // Eight offset copies under the letters make a rim about a twelfth of the size wide.
                float w = std::max(1.0f, std::round(size / 12));
                Color rim = outline;
                // The rim fades together with its letters, so translucent text does not keep a
                // solid outline.
                rim.a *= p.color.a;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (dx || dy)
                            dl_.AddText(f, size, ImVec2(pos.x + dx * w, pos.y + dy * w), Col(rim), b, e);
            }
            // The letters go on after the rim copies, which would otherwise cover them.
            dl_.AddText(f, size, pos, Col(p.color), b, e);
            if (p.bold && !faces_.bold) dl_.AddText(f, size, ImVec2(pos.x + 1, pos.y), Col(p.color), b, e);
        }
    }

    void CheckBox(const Rect& r, bool on, Color tint, float scale) {
        // The box takes 70% of the row's height up to a cap: a row of 40 at scale 1 gives 28,
        // centred with 6 above and below. PaintElement repeats this formula to place the label, so
        // the two must change together.
        float side = std::min(r.height * 0.7f, 30 * scale);
        Rect box{r.x + 4 * scale, r.y + (r.height - side) * 0.5f, side, side};
        Panel(box, on ? Mul(kAccent, tint) : Mul(Color{0.95f, 0.95f, 0.97f, 1}, tint), side * 0.25f, scale);
        if (!on) return;
        // The tick's three points are fractions of the side, so it keeps its shape at any box
        // size.
        ImVec2 pts[3] = {ImVec2(box.x + side * 0.24f, box.y + side * 0.52f),
                         ImVec2(box.x + side * 0.43f, box.y + side * 0.7f),
                         ImVec2(box.x + side * 0.77f, box.y + side * 0.3f)};
        dl_.AddPolyline(pts, 3, Col(Color::White()), 0, std::max(1.5f, side * 0.12f));
    }

    void SliderBar(const Rect& r, float t, Color tint, float scale) {
        // The track is inset by the knob's radius so that the knob stays within the ends. A bar
        // 200 wide and 20 high at scale 1 has a knob radius of 10 and a travel of 180, so a value
        // of 0.25 puts the knob 55 from the left edge.
        float knob = std::min(r.height * 0.5f, 13 * scale);
        float x0 = r.x + knob, x1 = r.x + r.width - knob, cy = r.y + r.height * 0.5f;
        float th = std::max(2.0f, 6 * scale);
        Fill({x0, cy - th * 0.5f, x1 - x0, th}, Mul(kTrack, tint), th * 0.5f);
        float kx = x0 + (x1 - x0) * std::clamp(t, 0.0f, 1.0f);
        Fill({x0, cy - th * 0.5f, kx - x0, th}, Mul(kAccent, tint), th * 0.5f);
        // The shadow is drawn first, slightly larger and lower, so that only its edge shows around
        // the knob.
        dl_.AddCircleFilled(ImVec2(kx, cy + 2 * scale), knob + 1.5f * scale, Col(Color{0, 0, 0, 0.25f}));
        dl_.AddCircleFilled(ImVec2(kx, cy), knob, Col(Mul(Color::White(), tint)));
        dl_.AddCircle(ImVec2(kx, cy), knob, Col(Mul(kAccent, tint)), 0, std::max(1.0f, 2 * scale));
    }

    void Joystick(const Rect& r, const JoystickWidget& j, Vector2 scale) {
        ImVec2 c(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        float radius = std::min(r.width, r.height) * 0.5f;
        dl_.AddCircleFilled(c, radius, Col(j.baseColor), 48);
        // The rim has twice the opacity of the base, capped at 1, so it stands out even when the
        // base is faint.
        dl_.AddCircle(c, radius - 1, Col(Color{1, 1, 1, std::min(1.0f, j.baseColor.a * 2)}), 48,
                      std::max(1.5f, 3 * scale.x));
        // The stick's y grows upwards and the screen's downwards, hence the minus: a value of (0,
        // 1) with a range of 50 at scale 1 puts the knob 50 pixels above the centre.
        ImVec2 k(c.x + j.value.x * j.handleRange * scale.x, c.y - j.value.y * j.handleRange * scale.y);
        float kr = radius * 0.42f;
        dl_.AddCircleFilled(ImVec2(k.x, k.y + 3 * scale.y), kr + 2 * scale.x, Col(Color{0, 0, 0, 0.2f}), 32);
        dl_.AddCircleFilled(k, kr, Col(j.knobColor), 32);
    }

    /// Limits drawing to `r` until PopClip.
    void Clip(const Rect& r) {
        // The last argument intersects the new rectangle with the current one, so a field inside a
        // masked panel stays cut to both.
        dl_.PushClipRect(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), true);
    }
    // Each Clip needs exactly one PopClip, on early returns too, or later drawing is cut to the
    // wrong rectangle.
    void PopClip() { dl_.PopClipRect(); }

    void Caret(float x, float y, float h, float scale) {
        dl_.AddLine(ImVec2(x, y), ImVec2(x, y + h), Col(kAccent), std::max(1.0f, 2 * scale));
    }

    // Measures with the regular face, which matches input fields because PaintElement draws their
    // text without bold.
    float Width(const std::string& s, float size) {
        return faces_.regular->CalcTextSizeA(size, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
    }

  private:
    ImDrawList& dl_;
    Faces faces_;
};

// The order sets the priority: a widget that is not interactable looks disabled even while pressed
// or hovered, and pressed wins over hovered.
Color StateTint(const Selectable& s) {
    if (!s.interactable) return s.colors.disabled;
    if (s.isPressed) return s.colors.pressed;
    if (s.isHovered) return s.colors.highlighted;
    return s.colors.normal;
}

// Paints one object's components from back to front: picture or panel, outline, widget parts, then
// text and joystick on top.
void PaintElement(Painter& p, const UiElement& e, const std::vector<std::pair<SceneObject, Color>>& tints,
                  Ref<InputField> focused, double time, const TextureHandles& textures) {
    SceneObject o = e.object;
    const Rect& r = e.rect;
    float s = e.scale.y;
    Color tint = Color::White();
    // There is no break, so when several selectables target the same object, the one latest in
    // draw order decides the tint.
    for (auto& [obj, c] : tints)
        if (obj == o) tint = c;
    if (auto img = o.GetComponent<Image>(); img && img->enabled()) {
        // The picture stays null without a texture, without a handle function, or when that
        // function gives no handle; the image is then painted as a plain panel.
        void* picture = img->texture && textures ? textures(img->texture) : nullptr;
        if (picture)
            p.Picture(r, picture, Mul(img->color, tint), img->cornerRadius * s);
        else
            p.Panel(r, Mul(img->color, tint), img->cornerRadius * s, s);
        if (img->outlineWidth > 0)
            p.Ring(r, Mul(img->outlineColor, tint), img->cornerRadius * s, img->outlineWidth * s);
    }
    auto sel = o.GetComponent<Selectable>();
    // This tint is for the parts a widget draws itself. The image above uses the tint list
    // instead, since its state may come from a selectable on another object.
    Color own = sel ? StateTint(*sel) : Color::White();
    // A toggle that has a graphic gets no drawn box: its graphic is the mark, and the layout hides
    // it while the toggle is off.
    if (auto t = o.GetComponent<Toggle>(); t && t->enabled() && !t->graphic) p.CheckBox(r, t->isOn(), own, s);
    if (auto sl = o.GetComponent<Slider>(); sl && sl->enabled())
        p.SliderBar(r, sl->normalizedValue(), own, s);
    if (auto f = o.GetComponent<InputField>(); f && f->enabled()) {
        if (!o.GetComponent<Image>()) p.Panel(r, Mul(kFieldBack, own), 8 * s, s);
        auto style = o.GetComponent<Text>();
        float size = (style ? style->fontSize : 24) * s;
        float pad = 12 * e.scale.x;
        Rect box{r.x + pad, r.y, r.width - 2 * pad, r.height};
        bool empty = f->text().empty();
        // Field text is shown as typed, never as markup.
        std::string shown = empty ? f->placeholder : f->text();
        // A long text shows its end, where the caret is.
        float overflow = std::max(0.0f, p.Width(shown, size) + 4 * s - box.width);
        // The shifted text starts left of the field, so it has to be cut to the box. The box is
        // moved only after the clip is set. A box 176 wide with text 200 wide at scale 1 moves
        // left by 200 + 4 - 176 = 28, which leaves room for the caret.
        p.Clip(box);
        box.x -= overflow;
        p.Text(shown, box, size, empty ? kPlaceholder : (style ? style->color : kFieldText), false,
               TextAnchor::MiddleLeft, false, false);
        // The caret shows for the first 0.55 of each second.
        if (f == focused && std::fmod(time, 1.0) < 0.55) {
            // A placeholder is not typed text, so in an empty field the caret stands at the start.
            float x = box.x + (empty ? 0 : p.Width(f->text(), size)) + 1;
            p.Caret(x, r.y + (r.height - size * 1.1f) * 0.5f, size * 1.1f, s);
        }
        p.PopClip();
        return;  // its Text only styles the field
    }
    if (auto t = o.GetComponent<Text>(); t && t->enabled()) {
        Rect box = r;
        if (auto tg = o.GetComponent<Toggle>(); tg && !tg->graphic) {
            // Repeats the check box side and adds 14: with a side of 28 at scale 1 the box ends at
            // 32 and the label starts at 42.
            float inset = std::min(r.height * 0.7f, 30 * s) + 14 * s;
            box.x += inset, box.width -= inset;
        }
        p.Text(t->text, box, t->fontSize * s, t->color, t->bold, t->alignment, true, true, t->outline);
    }
    if (auto j = o.GetComponent<JoystickWidget>(); j && j->enabled()) p.Joystick(r, *j, e.scale);
}

}  // namespace

void PaintInterface(const UiLayout& layout, const std::vector<GuiCommand>& gui, Ref<InputField> focused,
                    double time, const TextureHandles& textures) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    if (!ctx || !ctx->WithinFrameScope) return;
    // Fonts are looked up on every call, so no font pointer is kept from one frame to the next.
    Painter p(*ImGui::GetBackgroundDrawList(), FindFaces());
    // Which image shows each selectable's state.
    std::vector<std::pair<SceneObject, Color>> tints;
    // The tints are gathered before any painting because a selectable may colour an image that
    // comes earlier in draw order than itself.
    for (const UiElement& e : layout.elements())
        if (auto sel = e.object.GetComponent<Selectable>(); sel && sel->enabled()) {
            SceneObject target = sel->targetGraphic ? sel->targetGraphic.gameObject() : e.object;
            tints.emplace_back(target, StateTint(*sel));
        }
    for (const UiElement& e : layout.elements()) {
        if (e.hidden) continue;
        if (e.clipped) p.Clip(e.clip);
        PaintElement(p, e, tints, focused, time, textures);
        if (e.clipped) p.PopClip();
    }
    // The immediate-mode pass is laid out in interface units scaled like the canvases, so boxes and
    // labels keep their proportions at any resolution. Labels set their lines one font size apart, so
    // that a box sized by line count holds its lines.
    const float unit = GuiUnit({ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y});
    for (const GuiCommand& c : gui) {
        // The font size is scaled by the same unit as the rectangle, so a text keeps its fit in
        // its box at any resolution.
        float size = c.style.fontSize * unit;
        Rect r{c.rect.x * unit, c.rect.y * unit, c.rect.width * unit, c.rect.height * unit};
        if (c.kind == GuiCommand::Kind::Box) {
            p.Panel(r, c.style.background, 6 * unit, unit);
            p.Text(c.text, r, size, c.style.textColor, false, TextAnchor::MiddleCenter, true);
        } else {
            // The trailing arguments switch on wrapping and markup, leave out the outline and
            // replace the default line spacing of 1.2 with 1.
            p.Text(c.text, r, size, c.style.textColor, false,
                   c.style.alignRight ? TextAnchor::UpperRight : TextAnchor::UpperLeft, true, true,
                   Color::Clear(), 1.0f);
        }
    }
}

}  // namespace eng
