/*
 * Polls two key presses at the start of each frame and passes them to the graphics system as a
 * fullscreen toggle or a screenshot request.
 */
#include "engine/platform/DesktopKeys.h"

#include <filesystem>
#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"

namespace eng {

void DesktopKeys::BeginFrame(Engine& engine) {
    Input& in = engine.input();
    if (in.GetKeyDown("F11")) engine.graphics().SetFullscreen(!engine.graphics().fullscreen());
    if (in.GetKeyDown("F12")) TakeScreenshot(engine);
}

void DesktopKeys::TakeScreenshot(Engine& engine) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Counting restarts at 1, so gaps are reused: with 1 and 3 present, the next is 2.
    for (int n = 1;; ++n) {
        fs::path p = fs::path(engine.dataDir()) / ("screenshot-" + std::to_string(n) + ".png");
        if (!fs::exists(p, ec)) {
            engine.graphics().RequestScreenshot(p.string());
            engine.log().Debug("screenshot: " + p.string());
            return;
        }
    }
}

}  // namespace eng
