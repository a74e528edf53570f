#pragma once
// Colours, sizes and the button builder shared by the camera and panel interface.

#include <functional>
#include <string>

#include "content/core/UiBuild.h"

namespace content::hud {

inline constexpr eng::Color kBar{0.07f, 0.08f, 0.11f, 0.72f};
// Opaque: buttons under an open panel must not show through it.
inline constexpr eng::Color kPanel{0.08f, 0.10f, 0.14f, 1};
inline constexpr eng::Color kButton{0.20f, 0.45f, 0.78f, 1};
inline constexpr eng::Color kButtonDark{0.16f, 0.19f, 0.26f, 0.92f};
inline constexpr eng::Color kClose{0.80f, 0.28f, 0.26f, 1};
inline constexpr eng::Color kDay{0.98f, 0.74f, 0.22f, 1};
inline constexpr eng::Color kNight{0.27f, 0.24f, 0.60f, 1};
inline constexpr eng::Color kMusicOn{0.22f, 0.66f, 0.40f, 1};
inline constexpr eng::Color kMusicOff{0.42f, 0.44f, 0.48f, 1};
inline constexpr eng::Color kSoftText{0.80f, 0.84f, 0.92f, 1};

/// A rounded button named `name` at `anchor`/`offset` of `parent` with a bold caption, calling `onClick`.
inline eng::SceneObject Button(eng::Engine& e, const std::string& name, eng::SceneObject parent,
                               eng::Vector2 anchor, eng::Vector2 offset, eng::Vector2 size,
                               const std::string& caption, eng::Color color, std::function<void()> onClick,
                               float fontSize = 19) {
    eng::SceneObject b = ui::Element(e, name, parent, anchor, offset, size);
    ui::Background(b, color, 12, true);
    auto button = b.AddComponent<eng::Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    ui::Caption(e, b, caption, fontSize)->bold = true;
    return b;
}

/// A centred panel with a title and a close button in its top-right corner; inactive until opened.
struct Panel {
    eng::SceneObject root;
    eng::SceneObject close;
};
inline Panel MakePanel(eng::Engine& e, const std::string& name, eng::SceneObject parent, eng::Vector2 size,
                       const std::string& title, const std::string& closeName,
                       std::function<void()> onClose) {
    Panel p;
    p.root = ui::Element(e, name, parent, {0.5f, 0.5f}, {0, 20}, size);
    ui::Background(p.root, kPanel, 20, true);
    ui::Label(e, name + "Title", p.root, {0.5f, 1}, {0, -16}, {size.x - 140, 50}, "<b>" + title + "</b>", 32,
              eng::TextAnchor::MiddleCenter);
    p.close =
        Button(e, closeName, p.root, {1, 1}, {-14, -14}, {110, 48}, "Close", kClose, std::move(onClose));
    p.root.SetActive(false);
    return p;
}

}  // namespace content::hud
