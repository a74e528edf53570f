// Flooding the game scene: 60 game seconds of 5x5 presses (25 a second) and of missile presses
// (1,000 a second), with the scene's budget as shipped and with it lifted. Counters: the worst and
// the median frame, bodies and live explosives at the end, all against the median frame of the same
// scene left alone (the reference measured in the same run). Headless engine with every system, the
// real content, pointer input fed like the script runner feeds it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "content/Scenes.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/EngineSystem.h"
#include "engine/platform/EngineFactory.h"
#include "engine/platform/InputSystem.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/core/GlobalVariables.h"
#include "game/core/SceneBudget.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"

namespace {

using Clock = std::chrono::steady_clock;

// Presses the pointer at the centre of the screen each frame that asks for it.
class PressFeed : public eng::EngineSystem {
  public:
    bool pressThisFrame = false;
    void BeginFrame(eng::Engine& e) override {
        if (!pressThisFrame) return;
        auto* in = eng::EngineAccess::FindSystem<eng::InputSystem>(e);
        if (!in) return;
        in->FeedPointerMove({640, 360});
        in->FeedButtonDown(0, {640, 360});
        in->FeedButtonUp(0);
    }
};

struct Run {
    std::unique_ptr<eng::Engine> engine;
    PressFeed* feed = nullptr;
};

Run MakeRun(double frameSeconds, int quality) {
    game::createCube::ResetStatics();
    game::GlobalVariables::ResetStatics();
    game::TurretManager::ResetStatics();
    eng::AppConfig config;
    config.headless = true;
    config.fixedDt = frameSeconds;
    config.dataDir = (std::filesystem::temp_directory_path() / "sandbox_flood_bench").string();
    std::filesystem::remove_all(config.dataDir);
    Run run;
    run.engine = eng::CreateEngine(config);
    run.engine->log().SetEcho(false);
    run.engine->settings().SetInt("FIRST", 10);
    run.engine->settings().SetInt("QUALITY", quality);
    auto feed = std::make_unique<PressFeed>();
    run.feed = feed.get();
    eng::EngineAccess::AddSystem(*run.engine, std::move(feed));
    content::RegisterScenes(*run.engine);
    run.engine->scenes().LoadNow(run.engine->scenes().IndexOf("game"));
    for (int i = 0; i < 10; ++i) run.engine->RunFrame();
    return run;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// `mode`: 0 5x5 at 25 presses a second (60 fps), 1 missiles at 1,000 presses a second (1 ms frames).
void BM_Flood(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const bool budget = state.range(1) != 0;
    const int quality = static_cast<int>(state.range(2));
    const double frame = mode == 0 ? 1.0 / 60.0 : 0.001;
    const double gameSeconds = static_cast<double>(state.range(3));
    for (auto _ : state) {
        Run run = MakeRun(frame, quality);
        eng::Engine& e = *run.engine;
        eng::Ref<game::createCube> controller = e.Find("CreateCube").GetComponent<game::createCube>();
        controller->ModeSelect(mode == 0 ? game::createCube::ModeName::Cube5_5
                                         : game::createCube::ModeName::Missile);
        if (!budget)
            if (auto b = game::SceneBudget::Of(e)) {
                b->bodyBudget = {};
                b->explosiveCap = 0;
            }
        std::vector<double> idle;
        for (int i = 0; i < 60; ++i) {
            auto t0 = Clock::now();
            e.RunFrame();
            idle.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        std::vector<double> times;
        const int frames = static_cast<int>(gameSeconds / frame);
        double worst = 0;
        int worstBodies = 0;
        for (int i = 0; i < frames; ++i) {
            // 5x5: a press every 2.4 frames makes 25 a second; missiles: a press every frame.
            run.feed->pressThisFrame = mode == 0 ? (i * 25) / 60 != ((i + 1) * 25) / 60 : true;
            auto t0 = Clock::now();
            e.RunFrame();
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            times.push_back(ms);
            if (ms > worst) {
                worst = ms;
                worstBodies = e.physics().bodyCount();
            }
        }
        double reference = Median(idle);
        state.counters["worst_ms"] = worst;
        state.counters["median_ms"] = Median(times);
        state.counters["idle_ms"] = reference;
        state.counters["worst_vs_idle"] = reference > 0 ? worst / reference : 0;
        state.counters["bodies_at_worst"] = worstBodies;
        state.counters["bodies_end"] = e.physics().bodyCount();
        auto b = game::SceneBudget::Of(e);
        state.counters["explosives_end"] = b ? b->liveExplosives() : 0;
        state.counters["objects_end"] = static_cast<double>(e.objectCount());
        run.engine.reset();
        game::createCube::ResetStatics();
    }
}

// What bodies cost on this machine, with the budget lifted: 5x5 presses (25 a second) until the world
// holds 8,000 bodies; counters ms_at_N are the mean frame over the second in which the count passed N
// (the mean, since the lower levels step physics only every few frames). The body budget per quality
// level is set from these.
void BM_BodyCost(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Run run = MakeRun(1.0 / 60.0, quality);
        eng::Engine& e = *run.engine;
        e.Find("CreateCube")
            .GetComponent<game::createCube>()
            ->ModeSelect(game::createCube::ModeName::Cube5_5);
        if (auto b = game::SceneBudget::Of(e)) b->bodyBudget = {};
        const int marks[] = {1000, 2000, 3000, 4000, 5000, 6000, 8000};
        size_t next = 0;
        std::vector<double> second;
        for (int i = 0; next < std::size(marks) && i < 60 * 120; ++i) {
            run.feed->pressThisFrame = (i * 25) / 60 != ((i + 1) * 25) / 60;
            auto t0 = Clock::now();
            e.RunFrame();
            second.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            if (second.size() > 60) second.erase(second.begin());
            if (e.physics().bodyCount() >= marks[next]) {
                double sum = 0;
                for (double ms : second) sum += ms;
                state.counters["ms_at_" + std::to_string(marks[next])] =
                    sum / static_cast<double>(second.size());
                ++next;
            }
        }
        run.engine.reset();
        game::createCube::ResetStatics();
    }
}
BENCHMARK(BM_BodyCost)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

// {mode, budget on, quality, game seconds}
BENCHMARK(BM_Flood)
    ->Args({0, 1, 1, 60})
    ->Args({1, 1, 1, 60})
    ->Args({0, 1, 2, 60})
    ->Args({0, 0, 1, 20})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
