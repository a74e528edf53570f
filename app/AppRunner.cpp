#include "app/AppRunner.h"

#include <charconv>
#include <cstdio>

#include "app/CommandLine.h"
#include "engine/platform/EngineFactory.h"
#include "engine/platform/Report.h"
#include "engine/platform/ScriptParser.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace sandbox {

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "sandbox: %s\n", message.c_str());
    return 2;
}

/// Build index for a scene given by name or number; -1 when there is no such scene.
int ResolveScene(const eng::SceneManager& scenes, const std::string& nameOrIndex) {
    if (nameOrIndex.empty()) return scenes.sceneCount() > 0 ? 0 : -1;
    int index = -1;
    auto r = std::from_chars(nameOrIndex.data(), nameOrIndex.data() + nameOrIndex.size(), index);
    if (r.ec == std::errc() && r.ptr == nameOrIndex.data() + nameOrIndex.size())
        return index >= 0 && index < scenes.sceneCount() ? index : -1;
    return scenes.IndexOf(nameOrIndex);
}

std::string SceneList(const eng::SceneManager& scenes) {
    std::string list;
    for (int i = 0; i < scenes.sceneCount(); ++i) list += (i ? ", " : "") + scenes.NameOf(i);
    return list.empty() ? "none" : list;
}

/// Empty title and game scenes, so the app still runs in a build without content.
void AddStandInScenes(eng::Engine& engine) {
    engine.scenes().AddScene("title", [](eng::Engine&) {});
    engine.scenes().AddScene("game", [](eng::Engine&) {});
}

}  // namespace

int RunWithScenes(const std::vector<std::string>& args, const SceneRegistrar& registerScenes) {
    CommandLineResult parsed = ParseCommandLine(args, DefaultDataDir());
    if (!parsed.ok()) return Fail(parsed.error + " (see --help)");
    CommandLine& cl = parsed.options;
    if (cl.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    // The whole script is checked before anything is created: a bad script touches nothing.
    if (!cl.scriptPath.empty()) {
        eng::ScriptParseResult script = eng::ScriptParser::ParseFile(cl.scriptPath);
        if (!script.ok()) {
            std::fprintf(stderr, "%s\n", script.error.c_str());
            return 2;
        }
        cl.config.script = std::move(script.events);
    }

    // Listing the scenes needs the build list only: no window, no sound, no script.
    const bool listScenes = cl.scene == "list";
    if (listScenes) {
        cl.config.headless = true;
        cl.config.script.clear();
    }
    std::unique_ptr<eng::Engine> engine = eng::CreateEngine(cl.config);
    if (registerScenes) registerScenes(*engine);
    if (engine->scenes().sceneCount() == 0) AddStandInScenes(*engine);
    if (listScenes) {
        for (int i = 0; i < engine->scenes().sceneCount(); ++i)
            std::printf("%d %s\n", i, engine->scenes().NameOf(i).c_str());
        return 0;
    }
    int start = ResolveScene(engine->scenes(), cl.scene);
    if (start < 0)
        return Fail("unknown scene '" + cl.scene + "' (scenes: " + SceneList(engine->scenes()) + ")");
    engine->scenes().LoadNow(start);

    auto& time = engine->time();
    while (!cl.frames || time.frameCount() < *cl.frames) {
        bool last = cl.frames && time.frameCount() + 1 == *cl.frames;
        if (last && !cl.screenshotPath.empty()) engine->graphics().RequestScreenshot(cl.screenshotPath);
        engine->RunFrame();
        if (engine->quitRequested()) {
            // The game quit mid-run: one more frame gives the exit screenshot its picture.
            if (!last && !cl.screenshotPath.empty() && engine->graphics().hasContext()) {
                engine->graphics().RequestScreenshot(cl.screenshotPath);
                engine->RunFrame();
            }
            break;
        }
    }
    if (!cl.reportPath.empty() && !eng::Report::Write(*engine, cl.reportPath, cl.config.reportObjects))
        return 1;
    return 0;
}

}  // namespace sandbox
