// The way from the title into the game: the game button's background load, timed frame by frame on
// the main thread (every frame from the press up to and including the first frame of the game scene).
// Goal: no frame above 50 ms. References in the same run: an idle title frame, and the game scene
// built at once (the whole build and its first frame in one go, as a direct start does it).
// The headless run is the goal's figure; the drawn run (SDL_VIDEODRIVER=offscreen) adds the drawing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "content/Scenes.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "game/meta/titleButton.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

std::unique_ptr<eng::Engine> MakeEngine(const char* dirName, bool window) {
    eng::AppConfig config;
    config.headless = !window;  // a window falls back to headless without a display
    config.fixedDt = 1.0 / 60.0;
    config.dataDir = (std::filesystem::temp_directory_path() / dirName).string();
    std::filesystem::remove_all(config.dataDir);
    auto e = eng::CreateEngine(config);
    e->log().SetEcho(false);
    e->settings().SetInt("FIRST", 10);
    content::RegisterScenes(*e);
    return e;
}

void BM_TitleToGameLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto e = MakeEngine("sandbox_load_bench", state.range(0) != 0);
        e->scenes().LoadNow(e->scenes().IndexOf("title"));
        // The idle title is timed at the quality the game button sets, so that drawn frames compare.
        e->graphics().SetQualityLevel(3);
        for (int i = 0; i < 10; ++i) e->RunFrame();
        double title = 0;
        for (int i = 0; i < 20; ++i) {
            auto t0 = Clock::now();
            e->RunFrame();
            title += Ms(t0);
        }
        title /= 20;

        auto button = e->FindObjectOfType<game::titleButton>();
        if (!button) {
            state.SkipWithError("no title controller");
            return;
        }
        button->GameButton();
        double worst = 0, total = 0, switchFrame = 0;
        int frames = 0, steps = 0;
        while (e->scenes().activeSceneName() != "game" && frames < 1000) {
            steps = std::max(steps, e->scenes().asyncStepCount());
            auto t0 = Clock::now();
            e->RunFrame();
            double ms = Ms(t0);
            ++frames;
            total += ms;
            worst = std::max(worst, ms);
            if (std::getenv("LOAD_BENCH_FRAMES")) std::fprintf(stderr, "frame %d %.2f ms\n", frames, ms);
            switchFrame = ms;
        }
        // The switch frame already ran the game scene's first frame; the next one is its second.
        auto t0 = Clock::now();
        e->RunFrame();
        double second = Ms(t0);
        worst = std::max(worst, second);

        const bool rendered = !e->options().headless;
        e.reset();  // one window at a time

        // Reference: the same scene built at once with its first frame, in a fresh engine.
        auto fresh = MakeEngine("sandbox_load_bench_once", state.range(0) != 0);
        auto t1 = Clock::now();
        fresh->scenes().LoadNow(fresh->scenes().IndexOf("game"));
        fresh->RunFrame();
        double once = Ms(t1);

        state.counters["rendered"] = rendered ? 1 : 0;
        state.counters["load_frames"] = frames;
        state.counters["build_steps"] = steps;
        state.counters["worst_frame_ms"] = worst;
        state.counters["switch_frame_ms"] = switchFrame;
        state.counters["second_game_frame_ms"] = second;
        state.counters["load_total_ms"] = total;
        state.counters["idle_title_frame_ms"] = title;
        state.counters["built_at_once_ms"] = once;
        state.counters["worst_to_at_once"] = worst / once;
    }
}
// 0: headless, the main thread's own work; 1: drawn in a window (software rasteriser here, so the
// idle title frame is the yardstick).
BENCHMARK(BM_TitleToGameLoad)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
