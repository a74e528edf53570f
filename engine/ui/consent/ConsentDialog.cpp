// The consent dialog: a modal panel over every other canvas with one switch per section, the privacy
// links and a close button that stores the switches' values.

#include <algorithm>
#include <string>

#include "engine_api/Consent.h"
#include "engine_api/Engine.h"
#include "engine_api/Log.h"
#include "engine_api/PageOpener.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

namespace eng {

namespace consentlook {

constexpr const char* kDialogName = "ConsentDialog";
// Above every canvas the game builds, so the dialog is drawn on top and takes the pointer first.
constexpr int kDialogSortingOrder = 1000;

constexpr Color kShade{0.02f, 0.03f, 0.06f, 0.72f};
constexpr Color kPanel{0.11f, 0.12f, 0.17f, 1};
constexpr Color kPanelRim{0.34f, 0.38f, 0.5f, 1};
constexpr Color kSection{0.17f, 0.19f, 0.26f, 1};
constexpr Color kText{0.96f, 0.96f, 0.98f, 1};
constexpr Color kSoftText{0.78f, 0.8f, 0.86f, 1};
constexpr Color kLink{0.5f, 0.74f, 1, 1};
constexpr Color kLinkBack{0.15f, 0.18f, 0.26f, 1};
constexpr Color kSwitchOff{0.42f, 0.44f, 0.5f, 1};
constexpr Color kSwitchOn{0.2f, 0.72f, 0.42f, 1};
constexpr Color kClose{0.98f, 0.58f, 0.16f, 1};

constexpr float kPanelWidth = 780;
constexpr float kInner = 700;
constexpr float kSectionHeight = 150;
constexpr float kLinkHeight = 44;

/// An element whose own point `anchor` sits `offset` (y up) from the same point of its parent.
SceneObject Element(Engine& e, const std::string& name, SceneObject parent, Vector2 anchor, Vector2 offset,
                    Vector2 size) {
    SceneObject o = e.CreateObject(name, parent);
    o.AddComponent<RectTransform>()->Place(anchor, offset, size);
    return o;
}

Ref<Image> Fill(SceneObject o, Color c, float radius) {
    auto img = o.AddComponent<Image>();
    img->color = c;
    img->cornerRadius = radius;
    return img;
}

Ref<Text> Label(Engine& e, const std::string& name, SceneObject parent, Vector2 anchor, Vector2 offset,
                Vector2 size, const std::string& text, float fontSize, Color color,
                TextAnchor align = TextAnchor::MiddleCenter) {
    // Adds the text on an element of its own, which leaves the parent free to carry the image or
    // control.
    auto t = Element(e, name, parent, anchor, offset, size).AddComponent<Text>();
    // Labels take no pointer hits, so a press on a caption is left to the button beneath it.
    t->raycastTarget = false;
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    return t;
}

/// An on/off switch: a grey track with the knob at the left, covered while on by its check graphic, a
/// green track with the knob at the right.
Ref<Toggle> Switch(Engine& e, const std::string& name, SceneObject parent, Vector2 anchor, Vector2 offset,
                   bool on) {
    constexpr Vector2 size{88, 46};
    SceneObject o = Element(e, name, parent, anchor, offset, size);
    // A radius of half the height rounds the ends fully. This grey track stays a raycast target,
    // while the knobs and the green track above it do not.
    Fill(o, kSwitchOff, size.y / 2);
    auto toggle = o.AddComponent<Toggle>();
    toggle->colors.highlighted = {0.9f, 0.92f, 0.95f, 1};
    // The knob is 36 high in a 46 high track, so an inset of 5 leaves the same margin at the side
    // as above and below.
    SceneObject offKnob = Element(e, "Knob", o, {0, 0.5f}, {5, 0}, {36, 36});
    Fill(offKnob, Color::White(), 18)->raycastTarget = false;
    SceneObject onTrack = e.CreateObject("On", o);
    onTrack.AddComponent<RectTransform>()->Stretch();
    Fill(onTrack, kSwitchOn, size.y / 2)->raycastTarget = false;
    SceneObject onKnob = Element(e, "Knob", onTrack, {1, 0.5f}, {-5, 0}, {36, 36});
    Fill(onKnob, Color::White(), 18)->raycastTarget = false;
    toggle->graphic = onTrack;
    // Sets the starting position without invoking onValueChanged, since nobody has pressed the
    // switch yet.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

/// Builds the dialog (see Consent::ShowDialog) and returns its root.
SceneObject BuildDialog(Engine& e, const std::vector<ConsentSection>& sections,
                        const std::vector<ConsentLink>& links) {
    SceneObject root = e.CreateObject(kDialogName);
    root.AddComponent<RectTransform>()->Stretch();
    root.AddComponent<Canvas>()->sortingOrder = kDialogSortingOrder;
    auto dialog = root.AddComponent<ConsentDialog>();
    // Close pairs sections with toggles by index, so the toggles must be added below in this same
    // order.
    dialog->sections = sections;

    // The shade takes every press outside the panel, so nothing behind the dialog can be used.
    SceneObject shade = e.CreateObject("ConsentShade", root);
    shade.AddComponent<RectTransform>()->Stretch();
    Fill(shade, kShade, 0);

    // Links sit two to a row, rounded up: 3 links need 2 rows.
    const int linkRows = static_cast<int>((links.size() + 1) / 2);
    // The sum must match the steps y takes below: 138 for the headings, 164 per section, 44 for
    // the links heading, 54 per link row, and 104 for the close button. Two sections and three
    // links give 138 + 328 + 44 + 108 + 104 = 722.
    const float height = 138 + static_cast<float>(sections.size()) * (kSectionHeight + 14) +
                         (links.empty() ? 0 : 44 + linkRows * (kLinkHeight + 10)) + 104;
    SceneObject panel = Element(e, "ConsentPanel", root, {0.5f, 0.5f}, {0, 0}, {kPanelWidth, height});
    auto back = Fill(panel, kPanel, 24);
    back->outlineWidth = 2;
    back->outlineColor = kPanelRim;

    Label(e, "ConsentHeading", panel, {0.5f, 1}, {0, -28}, {kInner, 52}, "<b>Your privacy</b>", 36, kText);
    Label(e, "ConsentIntro", panel, {0.5f, 1}, {0, -82}, {kInner, 40},
          "Choose what this game may do. You can change it later from the title screen.", 19, kSoftText);

    // Distance from the panel's top edge to the next free row. The intro ends at 82 + 40 = 122,
    // which leaves a gap of 16. Offsets count y upward, so y is negated when placing.
    float y = 138;
    for (size_t i = 0; i < sections.size(); ++i) {
        const ConsentSection& s = sections[i];
        SceneObject box = Element(e, "ConsentSection" + std::to_string(i + 1), panel, {0.5f, 1}, {0, -y},
                                  {kInner, kSectionHeight});
        Fill(box, kSection, 16)->raycastTarget = false;
        // The title ends at 24 + 530 = 554 from the left, short of the switch, which starts at 700
        // - 24 - 88 = 588.
        Label(e, "Title", box, {0, 1}, {24, -18}, {kInner - 170, 46}, "<b>" + s.title + "</b>", 26, kText,
              TextAnchor::MiddleLeft);
        // The first switch has no number and the second is "ConsentToggle2", unlike the boxes,
        // which count from "ConsentSection1". Code that finds switches by name depends on this.
        std::string name = i == 0 ? "ConsentToggle" : "ConsentToggle" + std::to_string(i + 1);
        dialog->toggles.push_back(Switch(e, name, box, {1, 1}, {-24, -18}, s.initiallyOn));
        // The height of 64 with 16 below puts the top of the description 70 under the box's top,
        // just clear of the title, which ends at 64.
        Label(e, "Description", box, {0.5f, 0}, {0, 16}, {kInner - 48, kSectionHeight - 86}, s.description,
              20, kSoftText, TextAnchor::UpperLeft);
        y += kSectionHeight + 14;
    }

    if (!links.empty()) {
        Label(e, "ConsentLinksHeading", panel, {0.5f, 1}, {0, -y}, {kInner, 36}, "<b>Privacy policies</b>",
              21, kText, TextAnchor::MiddleLeft);
        y += 44;
        // Two columns with a gap of 12 fill the inner width: (700 - 12) / 2 = 344.
        const float linkWidth = (kInner - 12) / 2;
        for (size_t i = 0; i < links.size(); ++i) {
            // Column centres lie 178 either side of the panel's middle, even indexes on the left.
            float x = (i % 2 == 0 ? -1 : 1) * (linkWidth + 12) / 2;
            // Integer division puts links 0 and 1 in row 0 and link 2 in row 1.
            float top = y + static_cast<float>(i / 2) * (kLinkHeight + 10);
            SceneObject o = Element(e, "ConsentLink" + std::to_string(i + 1), panel, {0.5f, 1}, {x, -top},
                                    {linkWidth, kLinkHeight});
            Fill(o, kLinkBack, 12);
            auto button = o.AddComponent<Button>();
            Label(e, "Text", o, {0.5f, 0.5f}, {0, 0}, {linkWidth - 20, kLinkHeight}, links[i].caption, 19,
                  kLink);
            Ref<Button> self = button;
            // Copied because the click comes after this function has returned, when the caller's
            // links may be gone.
            std::string url = links[i].url;
            button->onClick.AddListener([self, url] {
                if (self) self->engine().pages().Open(url);
            });
        }
    }

    SceneObject close = Element(e, "ConsentClose", panel, {0.5f, 0}, {0, 26}, {260, 64});
    Fill(close, kClose, 18);
    auto closeButton = close.AddComponent<Button>();
    Label(e, "Text", close, {0.5f, 0.5f}, {0, 0}, {260, 64}, "<b>Close</b>", 28, kText);
    // The listener holds a handle and tests it, so a click after the dialog is gone does nothing.
    Ref<ConsentDialog> d = dialog;
    closeButton->onClick.AddListener([d] {
        if (d) d->Close();
    });
    return root;
}

}  // namespace consentlook

SceneObject Consent::OpenDialog() const {
    // Walks all objects and returns the first with a dialog that is not closed. A dialog whose
    // Close has run no longer counts, even if its object can still be found.
    for (SceneObject o : engine_.AllObjects())
        if (auto d = o.GetComponent<ConsentDialog>(); d && !d->closed()) return o;
    return {};
}

SceneObject Consent::ShowDialog(const std::vector<ConsentSection>& sections,
                                const std::vector<ConsentLink>& links) {
    return consentlook::BuildDialog(engine_, sections, links);
}

// Stores one answer per section through Consent::SetStatus, then destroys the dialog's object. The
// flag is set before anything else, so a second call neither writes answers again nor destroys
// twice.
void ConsentDialog::Close() {
    if (closed_) return;
    closed_ = true;
    Consent consent(engine());
    // Bounded by both lists, so a section without a switch gets no answer stored.
    for (size_t i = 0; i < sections.size() && i < toggles.size(); ++i) {
        // A switch that no longer exists counts as off and is stored as No; consent is never
        // assumed.
        bool on = toggles[i] && toggles[i]->isOn();
        consent.SetStatus(sections[i].id, on ? ConsentStatus::Yes : ConsentStatus::No);
    }
    engine().Destroy(gameObject());
}

// Points a cloned dialog's list at the switches the clone map gives, so that Close reads those
// rather than the original's.
void ConsentDialog::RemapReferences(const CloneMap& map) {
    for (auto& t : toggles) t = map.Map(t);
}

}  // namespace eng
