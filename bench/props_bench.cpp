// Props: placing the 160-piece castle (copy of the hierarchy, bodies and colliders in the physics
// world) against copying 160 plain cubes in the same engine; and drawing the pictures of every prop
// of both panels at start-up. Goals: the castle under 2 ms, all pictures under 300 ms.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/props/PropCatalogue.h"
#include "content/props/PropPictures.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace {

std::unique_ptr<eng::Engine> MakePropEngine(const char* dirName) {
    eng::AppConfig config;
    config.headless = true;
    config.dataDir = (std::filesystem::temp_directory_path() / dirName).string();
    std::filesystem::remove_all(config.dataDir);
    auto e = eng::CreateEngine(config);
    e->log().SetEcho(false);
    content::RegisterPropTemplates(*e);
    e->scenes().AddScene("empty", [](eng::Engine& en) {
        eng::SceneObject floor = eng::CreatePrimitive(en, eng::PrimitiveType::Cube);
        floor.SetLocalScale({200, 1, 200});
        floor.SetPosition({0, -0.5f, 0});
    });
    e->scenes().LoadNow(0);
    e->RunFrame();
    return e;
}

// One placement as the controller makes it: the copy, its pieces set loose, the next frame (which
// puts the new bodies into the physics world and steps it once); then the pieces are cleared away
// outside the timing.
void PlaceAndClear(benchmark::State& state, eng::Engine& e, eng::SceneObject templ, bool loose) {
    for (auto _ : state) {
        eng::SceneObject ob = e.Instantiate(templ, {0, 0, 0}, eng::Quaternion::Identity());
        if (loose) {
            ob.DetachChildren();
            e.Destroy(ob);
        }
        e.RunFrame();
        state.PauseTiming();
        for (eng::SceneObject o : e.AllObjects())
            if (o.name() == "Piece" || o.name() == "Cube") e.Destroy(o);
        e.RunFrame();
        state.ResumeTiming();
    }
}

void BM_PlaceCastle(benchmark::State& state) {
    auto e = MakePropEngine("sandbox_props_bench_castle");
    PlaceAndClear(state, *e, e->FindTemplate("Castle"), true);
    state.counters["pieces"] = 160;
}
BENCHMARK(BM_PlaceCastle)->Unit(benchmark::kMillisecond)->Iterations(50);

// Reference: an empty frame of the same engine (the frame the placement pays for as well).
void BM_EmptyFrame(benchmark::State& state) {
    auto e = MakePropEngine("sandbox_props_bench_frame");
    for (auto _ : state) e->RunFrame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_DrawAllPropPictures(benchmark::State& state) {
    auto e = MakePropEngine("sandbox_props_bench_pictures");
    int drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (eng::SceneObject cache = e->FindTemplate("PropPictureCache"))
            if (auto c = cache.GetComponent<content::PropPictureCache>()) c->pictures.clear();
        state.ResumeTiming();
        drawn = content::DrawAllPropPictures(*e);
    }
    state.counters["pictures"] = drawn;
}
BENCHMARK(BM_DrawAllPropPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
