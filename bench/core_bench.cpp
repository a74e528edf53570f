// Per-frame cost of the engine core: 10,000 scene objects that each have a per-frame step.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine_api/Engine.h"

namespace {

// Does one addition a frame, so the measured time is mostly the engine's cost of reaching each
// component.
class Ticker : public eng::ComponentT<Ticker> {
  public:
    float t = 0;
    void Update() override { t += engine().time().deltaTime(); }
};

void BM_FrameWithSteppingObjects(benchmark::State& state) {
    eng::EngineOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / "sandbox_core_bench").string();
    eng::Engine e(o);
    e.log().SetEcho(false);
    for (int i = 0; i < state.range(0); ++i) {
        eng::SceneObject obj = e.CreateObject("Ticker");
        obj.SetPosition({static_cast<float>(i), 0, 0});
        obj.AddComponent<Ticker>();
    }
    // Kept outside the timed loop so that one-off start-up work does not count.
    e.RunFrame();  // first-frame calls
    for (auto _ : state) e.RunFrame();
    state.counters["objects"] = static_cast<double>(state.range(0));
}
// Arg sets state.range(0), the number of objects; a reported 500 µs therefore means 50 ns an
// object.
BENCHMARK(BM_FrameWithSteppingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    eng::EngineOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / "sandbox_core_bench").string();
    eng::Engine e(o);
    e.log().SetEcho(false);
    eng::SceneObject t = e.CreateTemplate("T");
    t.AddComponent<Ticker>();
    e.CreateTemplateChild("Child", t).AddComponent<Ticker>();
    // One iteration covers 1000 create-and-destroy pairs plus the frame after them, so a reported
    // 5 ms means about 5 µs a pair, with its share of that frame included.
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) e.Destroy(e.Instantiate(t, {}, {}));
        e.RunFrame();
    }
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace
