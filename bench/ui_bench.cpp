// Interface cost of a headless game frame as the scene grows: the game scene at rest with N extra
// scene objects (static cubes, each with a renderer and a collider, like placed blocks that have gone to
// sleep), median frame over 240 frames. The interface finds its canvases among the scene's objects, so
// a per-frame scan of every object shows as a frame time that grows with N although nothing moves and
// no interface element is added. Counters: frame_ms, and per_1000_objects_ms = (frame at N - frame at
// 0) / N * 1000, measured in the same run (the reference scene with no extra objects runs first).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/HeadlessGame.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace {

constexpr int kFrames = 240;

std::unique_ptr<eng::Engine> MakeScene(int objects) {
    auto e = benchsupport::MakeHeadlessGame("sandbox_ui_bench");
    for (int i = 0; i < objects; ++i) {
        eng::SceneObject b = eng::CreatePrimitive(*e, eng::PrimitiveType::Cube);
        b.SetPosition({static_cast<float>(i % 40) * 1.5f - 30, 0.5f, static_cast<float>(i / 40) * 1.5f + 20});
    }
    for (int i = 0; i < 10; ++i) e->RunFrame();
    return e;
}

void BM_InterfaceFrameAtRest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double base = 0, with = 0;
    for (auto _ : state) {
        auto reference = MakeScene(0);
        base = benchsupport::MedianFrameMs(*reference, kFrames);
        auto scene = MakeScene(n);
        with = benchsupport::MedianFrameMs(*scene, kFrames);
    }
    state.counters["frame_ms"] = with;
    state.counters["frame_without_extra_ms"] = base;
    state.counters["per_1000_objects_ms"] = n > 0 ? (with - base) / n * 1000 : 0;
}
BENCHMARK(BM_InterfaceFrameAtRest)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
