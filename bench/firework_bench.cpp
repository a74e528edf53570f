// Firework stars: thirteen bursts of 160 stars (2,080 in the sky at once) over a night stage, timed
// frame by frame while every star is alive. Goal: the stars cost under 2 ms per frame. Reference in
// the same run: the same stage and camera without the bursts; the cost is the difference. All stars
// of all bursts go into one sprite batch, drawn with one call.
// Arguments: 0 headless (simulation only) or 1 drawn in a window (SDL_VIDEODRIVER=offscreen); the
// graphics preset (1: what the default quality uses; 2: the richest, that of the high quality); 1 with
// the stars in view, 0 with the camera turned away (the main thread's own share: simulation, batching,
// submission, without the software rasteriser filling the sprites and lighting with the bursts' lights).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "content/Scenes.h"
#include "content/effects/EffectTemplates.h"
#include "content/samples/SampleStage.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBursts = 13;

struct Run {
    double frameMs = 0;
    int stars = 0;
};

Run Sky(bool window, int preset, bool inView, bool withBursts) {
    eng::AppConfig config;
    config.headless = !window;
    config.fixedDt = 1.0 / 60.0;
    config.dataDir = (std::filesystem::temp_directory_path() / "sandbox_firework_bench").string();
    std::filesystem::remove_all(config.dataDir);
    auto e = eng::CreateEngine(config);
    e->log().SetEcho(false);
    content::RegisterScenes(*e);
    int scene = e->scenes().AddScene("bench-stars", [](eng::Engine& engine) {
        content::BuildSampleStage(engine, "Stars", "", {0, 6, -38}, {0, 18, 0});
        engine.graphics().SetSky(eng::SkyKind::Night);
    });
    e->scenes().LoadNow(scene);
    e->graphics().SetQualityLevel(preset);
    // Turned away, the stars are still simulated, batched and submitted, but hardly rasterised.
    if (!inView)
        if (eng::SceneObject cam = e->Find("Main Camera")) cam.LookAt({0, 6, -100});
    for (int i = 0; i < 30; ++i) e->RunFrame();
    std::vector<eng::SceneObject> bursts;
    if (withBursts)
        for (int i = 0; i < kBursts; ++i) {
            float x = -30.0f + 5.0f * static_cast<float>(i), y = 18.0f + static_cast<float>(i % 4) * 4.0f;
            bursts.push_back(e->Instantiate(content::effect_templates::kFireworkBurst, {x, y, 12},
                                            eng::Quaternion::Identity()));
        }
    // The stars are all out after the burst frame; the shortest lives 1.6 s.
    for (int i = 0; i < 6; ++i) e->RunFrame();
    Run r;
    for (eng::SceneObject b : bursts)
        if (auto ps = b.GetComponent<eng::ParticleSystem>()) r.stars += ps->particleCount();
    constexpr int kFrames = 60;
    auto t0 = Clock::now();
    for (int i = 0; i < kFrames; ++i) e->RunFrame();
    r.frameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / kFrames;
    // FIREWORK_BENCH_SHOT=FILE keeps a picture of the sky with the stars, to look at.
    if (const char* shot = std::getenv("FIREWORK_BENCH_SHOT"); shot && withBursts && window) {
        e->graphics().RequestScreenshot(shot);
        e->RunFrame();
    }
    return r;
}

void BM_TwoThousandFireworkStars(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    const int preset = static_cast<int>(state.range(1));
    const bool inView = state.range(2) != 0;
    for (auto _ : state) {
        // Interleaved, twice each, keeping the faster of each kind (the machine is shared).
        Run with{1e9, 0}, without{1e9, 0};
        for (int round = 0; round < 2; ++round) {
            Run a = Sky(window, preset, inView, false), b = Sky(window, preset, inView, true);
            without.frameMs = std::min(without.frameMs, a.frameMs);
            if (b.frameMs < with.frameMs) with = b;
        }
        state.counters["stars"] = with.stars;
        state.counters["frame_ms_without"] = without.frameMs;
        state.counters["frame_ms_with"] = with.frameMs;
        state.counters["stars_cost_ms"] = with.frameMs - without.frameMs;
    }
}
BENCHMARK(BM_TwoThousandFireworkStars)
    ->Args({0, 1, 1})
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->Args({1, 2, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
