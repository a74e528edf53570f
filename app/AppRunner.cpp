#include "app/AppRunner.h"

#include <stdlib.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/CommandLine.h"
#include "engine/core/EngineAccess.h"
#include "engine/platform/EngineFactory.h"
#include "engine/platform/RecordingFile.h"
#include "engine/platform/ReplayChecker.h"
#include "engine/platform/ReplayScreen.h"
#include "engine/platform/Report.h"
#include "engine/platform/ScriptParser.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/SessionRecorder.h"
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

/// A fresh directory under the system's temporary directory, removed with its contents at the end of
/// the run: a replay's saves and settings never touch the player's own.
class TempDataDir {
  public:
    TempDataDir() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "sandbox-replay-XXXXXX").string();
        if (ec) pattern = "/tmp/sandbox-replay-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDataDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;
    /// Empty when no directory could be made.
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

/// True when a file can be made at `path` (checked before a recording run starts, so that a long
/// session is not played into a file that cannot be written).
bool CanWrite(const std::string& path) {
    std::string probe = path + ".tmp";
    bool ok = static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::app));
    std::remove(probe.c_str());
    return ok;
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
    // A replay takes its set-up and inputs from the recording, checked whole before anything runs.
    std::shared_ptr<eng::Recording> replay;
    std::unique_ptr<TempDataDir> replayDir;
    if (!cl.replayPath.empty()) {
        if (!cl.setUpOptions.empty())
            return Fail("--replay takes " + cl.setUpOptions.front() + " from the recording; leave it out");
        if (!cl.recordPath.empty()) return Fail("--record and --replay cannot be used together");
        eng::RecordingLoad load = eng::RecordingFile::Load(cl.replayPath);
        if (!load.ok()) return Fail(load.error);
        replay = std::make_shared<eng::Recording>(std::move(load.recording));
        cl.config.seed = replay->seed;
        cl.config.fixedDt = replay->frameTime.value_or(1.0 / 60.0);
        cl.config.width = replay->width;
        cl.config.height = replay->height;
        cl.config.script = replay->events;
        cl.scene = replay->scene;
        if (!cl.frames) cl.frames = replay->end;
        if (!cl.dataDirGiven) {
            replayDir = std::make_unique<TempDataDir>();
            if (replayDir->path().empty())
                return Fail("cannot make a temporary data directory for the replay");
            cl.config.dataDir = replayDir->path();
        }
        // The saved games the session started with; a data directory of the player's own keeps its files.
        if (int kept = replay->WriteFiles(cl.config.dataDir, !cl.dataDirGiven); kept > 0)
            std::fprintf(stderr,
                         "sandbox: %d recorded file(s) not written over files of %s; the replay may differ\n",
                         kept, cl.config.dataDir.c_str());
    }
    if (!cl.recordPath.empty() && !CanWrite(cl.recordPath))
        return Fail("cannot write the recording to " + cl.recordPath);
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
    if (start < 0 && replay)
        return Fail(cl.replayPath + ": the recording starts in the scene '" + cl.scene +
                    "', which this build does not have (scenes: " + SceneList(engine->scenes()) + ")");
    if (start < 0)
        return Fail("unknown scene '" + cl.scene + "' (scenes: " + SceneList(engine->scenes()) + ")");

    eng::SessionRecorder* recorder = nullptr;
    eng::ReplayChecker* checker = nullptr;
    if (replay) {
        replay->ApplySettings(*engine);
        engine->time().SetFixedDeltaTime(replay->fixedStep);
        if (!replay->frameTimes.empty())
            engine->frameTimeSource = [replay, e = engine.get()] {
                return replay->FrameSeconds(e->time().frameCount() + 1);
            };
        if (!replay->screenSizes.empty())
            eng::EngineAccess::AddSystem(*engine, std::make_unique<eng::ReplayScreen>(replay->screenSizes));
        auto owned = std::make_unique<eng::ReplayChecker>(replay->checkpoints);
        checker = owned.get();
        eng::EngineAccess::AddSystem(*engine, std::move(owned));
    } else {
        // Always listening, so that F9 can switch recording on at any time.
        eng::SessionRecorder::Options o;
        o.path = cl.recordPath;
        o.startOn = !cl.recordPath.empty();
        o.hashEvery = cl.hashEvery;
        o.scene = engine->scenes().NameOf(start);
        auto owned = std::make_unique<eng::SessionRecorder>(*engine, o);
        recorder = owned.get();
        eng::EngineAccess::AddSystem(*engine, std::move(owned));
    }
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
    bool recorded = !recorder || recorder->Stop(*engine);
    if (!recorded) std::fprintf(stderr, "sandbox: cannot write the recording\n");
    bool allWritten = recorded;
    if (!cl.reportPath.empty() && !eng::Report::Write(*engine, cl.reportPath, cl.config.reportObjects))
        return 1;
    if (auto* script = eng::EngineAccess::FindSystem<eng::ScriptRunner>(*engine);
        script && script->reportFailures()) {
        std::fprintf(stderr, "sandbox: %d script report%s could not be written\n", script->reportFailures(),
                     script->reportFailures() == 1 ? "" : "s");
        allWritten = false;
    }
    if (int failed = engine->graphics().screenshotWriteFailures()) {
        std::fprintf(stderr, "sandbox: %d screenshot%s could not be written\n", failed,
                     failed == 1 ? "" : "s");
        allWritten = false;
    }
    if (checker) {
        if (!checker->failure().empty()) {
            std::fprintf(stderr, "sandbox: %s\n", checker->failure().c_str());
            return 3;
        }
        std::fprintf(stderr, "sandbox: the replay matches its recording (%zu of %zu checkpoints)\n",
                     checker->matched(), checker->total());
    }
    return allWritten ? 0 : 1;
}

}  // namespace sandbox
