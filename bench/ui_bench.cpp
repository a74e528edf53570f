// Interface cost of a headless game frame as the scene grows: the game scene at rest with N extra
// scene objects (static cubes, each with a renderer and a collider, like placed blocks that have gone to
// sleep), median frame over 240 frames. The interface finds its canvases among the scene's objects, so
// a per-frame scan of every object shows as a frame time that grows with N although nothing moves and
// no interface element is added. Counters: frame_ms, and per_1000_objects_ms = (frame at N - frame at
// 0) / N * 1000, measured in the same run (the reference scene with no extra objects runs first).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/Scenes.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "game/core/GlobalVariables.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 240;

std::unique_ptr<eng::Engine> MakeScene(int objects) {
    game::createCube::ResetStatics();
    game::GlobalVariables::ResetStatics();
    game::TurretManager::ResetStatics();
    eng::AppConfig config;
    config.headless = true;
    config.fixedDt = 1.0 / 60.0;
    config.dataDir = (std::filesystem::temp_directory_path() / "sandbox_ui_bench").string();
    auto e = eng::CreateEngine(config);
    e->log().SetEcho(false);
    e->settings().SetInt("FIRST", 10);
    content::RegisterScenes(*e);
    e->scenes().LoadNow(e->scenes().IndexOf("game"));
    for (int i = 0; i < objects; ++i) {
        eng::SceneObject b = eng::CreatePrimitive(*e, eng::PrimitiveType::Cube);
        b.SetPosition({static_cast<float>(i % 40) * 1.5f - 30, 0.5f, static_cast<float>(i / 40) * 1.5f + 20});
    }
    for (int i = 0; i < 10; ++i) e->RunFrame();
    return e;
}

double MedianFrameMs(eng::Engine& e) {
    std::vector<double> ms;
    for (int i = 0; i < kFrames; ++i) {
        auto t0 = Clock::now();
        e.RunFrame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

void BM_InterfaceFrameAtRest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double base = 0, with = 0;
    for (auto _ : state) {
        auto reference = MakeScene(0);
        base = MedianFrameMs(*reference);
        auto scene = MakeScene(n);
        with = MedianFrameMs(*scene);
    }
    state.counters["frame_ms"] = with;
    state.counters["frame_without_extra_ms"] = base;
    state.counters["per_1000_objects_ms"] = n > 0 ? (with - base) / n * 1000 : 0;
}
BENCHMARK(BM_InterfaceFrameAtRest)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
