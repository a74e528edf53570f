/*
 * Assembles the graphics system and registers it with the engine, either headless or with a
 * window, renderer and interface layer. The parts are built in order of dependence, and the
 * engine's systems are touched only in Install, once the required parts exist.
 */
#include "engine/render/InstallGraphics.h"

#include "engine/core/EngineAccess.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/glue/DecalSystem.h"
#include "engine/render/glue/GraphicsSystem.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {
void Install(Engine& engine, std::unique_ptr<GraphicsSystem> system) {
    // The raw pointer must be taken before the move, which leaves `system` null. The engine's
    // system list owns the object from then on.
    EngineAccess::SetGraphics(engine, system.get());
    EngineAccess::AddSystem(engine, std::move(system));
    // Decals age, fade and are projected headless too; drawing them is the graphics system's part.
    EngineAccess::AddSystem(engine, std::make_unique<DecalSystem>());
}
}  // namespace

bool InstallGraphics(Engine& engine, const GraphicsOptions& options) {
    if (options.headless) {
        Install(engine, std::make_unique<GraphicsSystem>(engine));
        return true;
    }
    gfx::WindowSettings ws;
    ws.title = options.title;
    ws.width = options.width;
    ws.height = options.height;
    ws.vsync = options.vsync;
    ws.fullscreen = options.fullscreen;
    ws.hidden = options.hidden;
    std::unique_ptr<gfx::Window> window = gfx::Window::Create(ws);
    if (!window) {
        engine.log().Warning("graphics: no window or GL context could be made");
        return false;
    }
    // Comes after the window, whose GL context it is created for. If it fails, the local window is
    // released on return.
    std::unique_ptr<gfx::Renderer> renderer = gfx::Renderer::Create(window->ContextInfo());
    if (!renderer) {
        engine.log().Warning("graphics: the renderer cannot run on " + window->ContextInfo().renderer);
        return false;
    }
    std::unique_ptr<gfx::ImGuiLayer> imgui = gfx::ImGuiLayer::Create(*window);
    // A missing interface layer is not a failure: the null pointer is handed to GraphicsSystem,
    // the callback is skipped and the function still returns true.
    if (!imgui)
        engine.log().Warning("graphics: interface layer unavailable; the interface is not drawn");
    else if (options.afterImGuiContext)
        options.afterImGuiContext();
    Install(engine, std::make_unique<GraphicsSystem>(engine, std::move(window), std::move(renderer),
                                                     std::move(imgui)));
    return true;
}

}  // namespace eng
