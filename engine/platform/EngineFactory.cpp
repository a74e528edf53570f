#include "engine/platform/EngineFactory.h"

#include <cstdio>

#include "engine/audio/InstallAudio.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/ui/InstallUi.h"

// TODO: engine/physics/InstallPhysics.h is not there yet; install physics once it is.
// TODO: engine/render/InstallGraphics.h is not there yet; install graphics (and the window) once it is.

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

/// Opens the window and renderer (or the headless renderer); false when a window was asked for and
/// could not be opened.
bool InstallGraphicsIfAvailable(Engine& engine) {
    // TODO: call InstallGraphics(engine, GraphicsOptions) once engine/render provides it. Until then
    // no window can be opened.
    return engine.options().headless;
}

std::unique_ptr<Engine> Build(const AppConfig& config, bool headless) {
    auto engine = std::make_unique<Engine>(OptionsFor(config, headless));
    auto input = std::make_unique<InputSystem>(
        Vector2{static_cast<float>(config.width), static_cast<float>(config.height)});
    engine->SetInput(input.get());
    engine->AddSystem(std::move(input));
    if (!config.script.empty())
        engine->AddSystem(std::make_unique<ScriptRunner>(config.script, config.reportObjects));
    // TODO: InstallPhysics(*engine);
    if (!InstallGraphicsIfAvailable(*engine)) return nullptr;
    InstallUi(*engine);
    InstallAudio(*engine, headless);
    return engine;
}

}  // namespace

std::unique_ptr<Engine> CreateEngine(const AppConfig& config) {
    if (auto engine = Build(config, config.headless)) return engine;
    std::fprintf(stderr, "sandbox: cannot open a window; running headless\n");
    return Build(config, true);
}

}  // namespace eng
