// Saving and restoring 5,000 building blocks: file write and read, XML parse and template creation
// (the scene load itself is not part of it). Goals: save under 50 ms, restore under 200 ms.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/storage/CraftBlocks.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "game/storage/LevelManager.h"

namespace {

// Both benchmarks fill their world with this many blocks before timing starts. Saving then times
// only SaveGame, while restoring times LoadGame into a scene whose blocks were removed first. At
// 50 by 50 places a layer, 5,000 blocks make exactly two layers.
constexpr int kBlocks = 5000;

std::unique_ptr<eng::Engine> MakeStoreEngine(const char* dirName) {
    eng::AppConfig config;
    config.headless = true;
    config.dataDir = (std::filesystem::temp_directory_path() / dirName).string();
    // Clears what an earlier run left, before the engine is created on that directory.
    std::filesystem::remove_all(config.dataDir);
    auto e = eng::CreateEngine(config);
    e->log().SetEcho(false);
    content::RegisterCraftTemplates(*e);
    e->scenes().AddScene(
        "game", [](eng::Engine& en) { en.CreateObject("LevelManager").AddComponent<game::LevelManager>(); });
    e->scenes().LoadNow(0);
    eng::SceneObject templ = e->FindTemplate("CraftRed");
    for (int i = 0; i < kBlocks; ++i) {
        // Block 2549 lands at x 49, y 1.5, z 0: the second layer starts at index 2500 and z wraps
        // after 50 rows. Yaw cycles through quarter turns.
        eng::SceneObject block =
            e->Instantiate(templ, {float(i % 50), 0.5f + float(i / 2500), float(i / 50 % 50)},
                           eng::Quaternion::Euler(0, float(i % 4) * 90.0f, 0));
        // The number added to the name makes each block's name unique, from 1 to 5000.
        block.SetName("CraftRed(Clone)" + std::to_string(i + 1));
    }
    e->RunFrame();
    return e;
}

void BM_SaveBlocks(benchmark::State& state) {
    auto e = MakeStoreEngine("sandbox_storage_bench_save");
    auto store = game::LevelManager::Instance(*e);
    for (auto _ : state) benchmark::DoNotOptimize(store->SaveGame("Bench"));
    state.counters["objects"] = kBlocks;
}
BENCHMARK(BM_SaveBlocks)->Unit(benchmark::kMillisecond);

void BM_RestoreBlocks(benchmark::State& state) {
    auto e = MakeStoreEngine("sandbox_storage_bench_restore");
    auto store = game::LevelManager::Instance(*e);
    store->SaveGame("Bench");
    // The blocks just saved are removed, so the first load starts without them, as later ones do.
    for (eng::SceneObject o : e->FindGameObjectsWithTag("Craft")) e->DestroyImmediate(o);
    store->SetUseCurrentLevel(true);
    for (auto _ : state) {
        store->LoadGame("Bench");
        state.PauseTiming();
        // Removed with the clock stopped; otherwise restored blocks would pile up from one
        // iteration to the next.
        for (eng::SceneObject o : e->FindGameObjectsWithTag("Craft")) e->DestroyImmediate(o);
        state.ResumeTiming();
    }
    state.counters["objects"] = kBlocks;
}
BENCHMARK(BM_RestoreBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
