#pragma once
// Helpers for game-level tests: scripted runs of the game scene through the real binary (with the
// report read back) and in-process runs of the same engine the app builds.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/EngineSystem.h"
#include "engine/platform/EngineFactory.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptParser.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Ui.h"
#include "game/core/GlobalVariables.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"
#include "support/AppTestSupport.h"
#include "support/GameStatics.h"

namespace gametest {

/// Screen points (1280x720) whose rays reach known places of the game scene's floor: the centre of
/// the screen looks at about (0, 0, 4.3), so a cube laid there lands on (0, 0.55, 4).
inline constexpr const char* kCentre = "640 360";

using testsupport::ResetGameStatics;

/// Stores that the sandbox's first-visit explanation was already shown, so that its panel does not
/// cover the screen the tests point at.
inline void MarkExplanationSeen(const std::string& dataDir) {
    eng::EngineOptions o;
    o.dataDir = dataDir;
    eng::Engine e(o);
    e.settings().SetInt("FIRST", 10);
}

// ---- runs of the real binary ----

struct ReportObject {
    std::string name, tag;
    double position[3] = {0, 0, 0};
    /// x, y, z, w.
    double rotation[4] = {0, 0, 0, 1};
};

struct GameReport {
    std::string text;
    int status = -1;
    std::string err;

    /// The number after the first `"key": ` found after `section` (the whole report when empty);
    /// NaN when absent.
    double Number(const std::string& key, const std::string& section = "") const {
        size_t from = section.empty() ? 0 : text.find("\"" + section + "\"");
        if (from == std::string::npos) return std::nan("");
        size_t at = text.find("\"" + key + "\": ", from);
        if (at == std::string::npos) return std::nan("");
        return std::strtod(text.c_str() + at + key.size() + 4, nullptr);
    }
    double Static(const std::string& key) const { return Number(key, "statics"); }
    /// Active objects with this name (0 when none).
    int CountByName(const std::string& name) const {
        double n = Number(name, "countsByName");
        return std::isnan(n) ? 0 : static_cast<int>(n);
    }
    /// The report's "objects" (needs --report-objects).
    std::vector<ReportObject> Objects() const {
        std::vector<ReportObject> out;
        size_t at = text.find("\"objects\": [");
        while (at != std::string::npos) {
            at = text.find("\"name\": \"", at);
            if (at == std::string::npos) break;
            ReportObject o;
            size_t s = at + 9, e = text.find('"', s);
            o.name = text.substr(s, e - s);
            size_t t = text.find("\"tag\": \"", e) + 8;
            o.tag = text.substr(t, text.find('"', t) - t);
            const char* p = text.c_str() + text.find("\"position\": [", e) + 13;
            for (double& v : o.position) {
                char* end = nullptr;
                v = std::strtod(p, &end);
                p = end + 1;
            }
            p = text.c_str() + text.find("\"rotation\": [", e) + 13;
            for (double& v : o.rotation) {
                char* end = nullptr;
                v = std::strtod(p, &end);
                p = end + 1;
            }
            out.push_back(o);
            at = e;
        }
        return out;
    }
    std::vector<ReportObject> ObjectsNamed(const std::string& name) const {
        std::vector<ReportObject> out;
        for (auto& o : Objects())
            if (o.name == name) out.push_back(o);
        return out;
    }
};

/// Runs the game scene headless for `frames` frames at 60 frames per second with `script`, and
/// reads the report written at exit.
inline GameReport RunGame(const std::string& script, int frames, const std::string& extra = "") {
    auto dir = apptest::TempDir();
    apptest::WriteFile(dir / "script.txt", script);
    MarkExplanationSeen((dir / "data").string());
    auto r = apptest::RunSandbox(
        dir, "--headless --scene game --fixed-dt 0.016666667 --data-dir data --frames " +
                 std::to_string(frames) + " --script script.txt " + extra + " --report report.json");
    GameReport rep;
    rep.status = r.status;
    rep.err = r.err;
    rep.text = apptest::ReadFile(dir / "report.json");
    return rep;
}

// ---- in-process runs ----

/// Feeds pointer events queued by a test into the input at the start of the next frame, as the
/// script runner does.
class PointerFeed : public eng::EngineSystem {
  public:
    void BeginFrame(eng::Engine& e) override {
        auto* in = eng::EngineAccess::FindSystem<eng::InputSystem>(e);
        if (!in) return;
        for (auto& f : queued) f(*in);
        queued.clear();
    }
    std::vector<std::function<void(eng::InputSystem&)>> queued;
};

/// The app's engine (every system, headless) with the game's scenes and the game scene loaded;
/// the pointer is driven from the test.
class GameRun {
  public:
    explicit GameRun(const std::string& dataDir = "", int width = 1280, int height = 720) {
        ResetGameStatics();
        eng::AppConfig config;
        config.headless = true;
        config.width = width;
        config.height = height;
        config.fixedDt = 1.0 / 60.0;
        config.dataDir = dataDir.empty() ? apptest::TempDir("_data").string() : dataDir;
        MarkExplanationSeen(config.dataDir);
        engine = eng::CreateEngine(config);
        auto feed = std::make_unique<PointerFeed>();
        feed_ = feed.get();
        eng::EngineAccess::AddSystem(*engine, std::move(feed));
        content::RegisterScenes(*engine);
        engine->scenes().LoadNow(engine->scenes().IndexOf("game"));
    }
    ~GameRun() {
        engine.reset();
        ResetGameStatics();
    }
    void Frames(int n) { testsupport::Frames(*engine, n); }
    /// Pointer events for the next frame.
    void Down(eng::Vector2 p) {
        feed_->queued.push_back([p](eng::InputSystem& in) {
            in.FeedPointerMove(p);
            in.FeedButtonDown(0, p);
        });
    }
    void Move(eng::Vector2 p) {
        feed_->queued.push_back([p](eng::InputSystem& in) { in.FeedPointerMove(p); });
    }
    void Up() {
        feed_->queued.push_back([](eng::InputSystem& in) { in.FeedButtonUp(0); });
    }
    /// A finger's event for the next frame.
    void Finger(int id, eng::TouchPhase phase, eng::Vector2 p) {
        feed_->queued.push_back([=](eng::InputSystem& in) { in.FeedTouch(id, phase, p); });
    }
    /// Key events for the next frame.
    void KeyDown(const std::string& key) {
        feed_->queued.push_back([key](eng::InputSystem& in) { in.FeedKeyDown(key); });
    }
    void KeyUp(const std::string& key) {
        feed_->queued.push_back([key](eng::InputSystem& in) { in.FeedKeyUp(key); });
    }
    /// Presses and releases at `p` over the next two frames.
    void Tap(eng::Vector2 p) {
        Down(p);
        Frames(1);
        Up();
        Frames(1);
    }
    /// Holds the pointer at `p` for `frames` frames, then releases it.
    void Hold(eng::Vector2 p, int frames) {
        Down(p);
        Frames(frames);
        Up();
        Frames(1);
    }
    /// Clicks the interface element named `name` (centre of its rectangle).
    void Click(const std::string& name) {
        eng::Rect r = engine->ui().ScreenRect(engine->ui().FindPressable(name));
        ASSERT_GT(r.width, 0) << name;
        Tap(r.center());
    }
    /// The screen point where the main camera sees `world`.
    eng::Vector2 ScreenOf(eng::Vector3 world) {
        eng::Vector3 s = engine->graphics().mainCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// The placement controller of the loaded scene.
    game::createCube& controller() { return *engine->Find("CreateCube").GetComponent<game::createCube>(); }
    /// The first object with this name, active or not (settings controls live in a closed panel).
    eng::SceneObject AnyNamed(const std::string& name) {
        for (eng::SceneObject o : engine->AllObjects())
            if (o.name() == name) return o;
        return {};
    }
    /// Active objects named `name` that are not being destroyed.
    std::vector<eng::SceneObject> Named(const std::string& name) {
        std::vector<eng::SceneObject> out;
        for (eng::SceneObject o : engine->AllObjects())
            if (o.name() == name && o.activeInHierarchy() && !o.isDestroying()) out.push_back(o);
        return out;
    }
    int CountNamed(const std::string& name) { return static_cast<int>(Named(name).size()); }
    /// Opens the settings panel, sets one of its controls as a player would, and closes it again.
    void SetSetting(const std::string& control, const std::string& value) {
        eng::SceneObject panel = AnyNamed("SettingPanel");
        panel.SetActive(true);
        Frames(1);
        EXPECT_TRUE(engine->ui().SetValueByName(control, value)) << control;
        panel.SetActive(false);
    }
    std::unique_ptr<eng::Engine> engine;

  private:
    PointerFeed* feed_ = nullptr;
};

}  // namespace gametest
