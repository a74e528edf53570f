#include "game/stages/FloatingPanel.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Gui.h"
#include "engine_api/Input.h"
#include "engine_api/Widgets.h"

namespace game {

void FloatingPanel::OnGUI() {
    eng::Ref<eng::Camera> cam = engine().graphics().mainCamera();
    if (!cam) return;
    eng::Vector3 s = cam->WorldToScreenPoint(transform().position());
    // Behind the camera: nothing to draw.
    if (s.z <= 0) return;
    eng::Ref<eng::Text> text = gameObject().GetComponentInChildren<eng::Text>();
    eng::GuiStyle style;
    style.fontSize = fontSize;
    style.textColor = textColor;
    style.background = background;
    // The camera answers in pixels; the pass lays out in interface units.
    const float unit = eng::GuiUnit(engine().input().screenSize());
    const float x = s.x / unit, y = s.y / unit;
    engine().gui().Box({x - size.x * 0.5f, y - size.y * 0.5f, size.x, size.y}, text ? text->text : "", style);
}

}  // namespace game
