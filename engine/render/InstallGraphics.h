#pragma once
// Plugs rendering into an engine: a window with the renderer and the interface layer, or a headless
// graphics system without GL.

#include <functional>
#include <string>

namespace eng {

class Engine;

struct GraphicsOptions {
    /// No window and no GL; built-in meshes, camera maths, presets and sky state still work.
    bool headless = true;
    /// Window size in screen coordinates.
    int width = 1280, height = 720;
    bool vsync = true;
    bool fullscreen = false;
    std::string title = "Sandbox";
    /// Create the window without showing it (tests, offscreen runs).
    bool hidden = false;
    /// Called once right after the ImGui context exists and before its first frame (the interface
    /// layer loads its fonts here); not called headless.
    std::function<void()> afterImGuiContext;
};

/// Adds a GraphicsSystem to the engine (added before the interface system, so that the ImGui frame
/// is open when widgets are drawn) and makes it the engine's Graphics. Returns false, leaving the
/// engine untouched, when a window or GL context was asked for and could not be made; the app then
/// falls back to headless. Headless always succeeds.
bool InstallGraphics(Engine& engine, const GraphicsOptions& options);

}  // namespace eng
