#include "engine/platform/EngineFactory.h"

#include <SDL.h>

#include <cstdio>

#include "engine/audio/InstallAudio.h"
#include "engine/core/EngineAccess.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/platform/DesktopKeys.h"
#include "engine/platform/FrameTimeSystem.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/InstallGraphics.h"
#include "engine/render/glue/GraphicsSystem.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

EngineOptions OptionsFor(const AppConfig& config, bool headless) {
    EngineOptions o;
    o.headless = headless;
    o.width = config.width;
    o.height = config.height;
    o.dataDir = config.dataDir;
    o.seed = config.seed;
    o.fixedFrameTime = config.fixedDt ? *config.fixedDt : (headless ? 1.0 / 60.0 : 0.0);
    return o;
}

/// The engine with every system, or nullptr when a window was asked for and could not be opened.
std::unique_ptr<Engine> Build(const AppConfig& config, bool headless) {
    auto engine = std::make_unique<Engine>(OptionsFor(config, headless));
    // First, so that its frame starts before any other system's work.
    if (config.frameTimes) EngineAccess::AddSystem(*engine, std::make_unique<FrameTimeSystem>());
    // Input first: every later system reads this frame's input in its own hooks.
    auto inputOwner = std::make_unique<InputSystem>(
        Vector2{static_cast<float>(config.width), static_cast<float>(config.height)});
    InputSystem* input = inputOwner.get();
    EngineAccess::SetInput(*engine, input);
    EngineAccess::AddSystem(*engine, std::move(inputOwner));
    if (!config.script.empty())
        EngineAccess::AddSystem(*engine, std::make_unique<ScriptRunner>(config.script, config.reportObjects));
    EngineAccess::AddSystem(*engine, std::make_unique<DesktopKeys>());
    InstallPhysics(*engine);

    GraphicsOptions g;
    g.headless = headless;
    g.width = config.width;
    g.height = config.height;
    g.afterImGuiContext = [] { LoadUiFonts(); };
    if (!InstallGraphics(*engine, g)) return nullptr;
    // The window's interface layer sees every SDL event the input reads. Both systems belong to the
    // engine and go away together.
    if (auto* graphics = EngineAccess::FindSystem<GraphicsSystem>(*engine); graphics && !headless)
        input->AddSdlEventListener([graphics](const SDL_Event& e) { graphics->ProcessEvent(e); });

    UiSystem& ui = InstallUi(*engine);  // after graphics, so the ImGui frame is open when widgets draw
    if (auto* graphics = EngineAccess::FindSystem<GraphicsSystem>(*engine); graphics && !headless)
        ui.SetTextureHandles([graphics](const Texture& t) { return graphics->InterfaceTexture(t); });
    InstallAudio(*engine, headless);
    // A window means a desktop session: page addresses go to the player's browser or file manager.
    if (!headless && EngineAccess::FindSystem<GraphicsSystem>(*engine))
        engine->pages().SetHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    return engine;
}

}  // namespace

std::unique_ptr<Engine> CreateEngine(const AppConfig& config) {
    if (auto engine = Build(config, config.headless)) return engine;
    std::fprintf(stderr, "sandbox: cannot open a window; running headless\n");
    return Build(config, true);
}

}  // namespace eng
