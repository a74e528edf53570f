// Stage reloads and structure builds in the headless game. Goals: a stage reload (teardown of the game
// scene and the build of the richest stage, up to its first frame) under 150 ms; building the largest
// structure (instantiation and its first frame, where its blocks stand alone) under 5 ms. References
// in the same run: the reload of the plain first stage, and placing as many single cubes as the
// structure has blocks.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/Scenes.h"
#include "content/core/CoreTemplates.h"
#include "content/stages/StructureTemplates.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "game/core/createCube.h"
#include "game/stages/StageManager.h"

namespace {

std::unique_ptr<eng::Engine> MakeGame(const char* dirName) {
    eng::AppConfig config;
    config.headless = true;
    config.fixedDt = 1.0 / 60.0;
    config.dataDir = (std::filesystem::temp_directory_path() / dirName).string();
    std::filesystem::remove_all(config.dataDir);
    auto e = eng::CreateEngine(config);
    e->log().SetEcho(false);
    e->settings().SetInt("FIRST", 10);
    content::RegisterScenes(*e);
    e->scenes().LoadNow(e->scenes().IndexOf("game"));
    e->RunFrame();
    return e;
}

/// Reloads the game scene on stage `range(0)` and runs its first frame.
void BM_StageReload(benchmark::State& state) {
    game::StageManager::currentStageNo = static_cast<int>(state.range(0));
    auto e = MakeGame("sandbox_stage_bench");
    size_t objects = 0;
    for (auto _ : state) {
        e->scenes().LoadScene(e->scenes().activeSceneIndex());
        e->RunFrame();
        objects = e->objectCount();
    }
    state.counters["objects"] = static_cast<double>(objects);
    game::StageManager::ResetStatics();
}
// Stage 0 is the reference; stage 1 (the city block) has the most scenery.
BENCHMARK(BM_StageReload)->Arg(0)->Arg(1)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

int BlockCount(eng::Engine& e, const char* name) {
    return e.FindTemplate(name).childCount();
}

/// Builds the largest block structure and runs its first frame; the blocks are removed untimed.
void BM_BuildLargestStructure(benchmark::State& state) {
    auto e = MakeGame("sandbox_structure_bench");
    const char* largest = nullptr;
    int most = 0;
    for (const auto& s : content::structures::kBlockStructures)
        if (int n = BlockCount(*e, s.templateName); n > most) most = n, largest = s.templateName;
    eng::SceneObject tpl = e->FindTemplate(largest);
    for (auto _ : state) {
        e->Instantiate(tpl, tpl.position(), tpl.rotation());
        e->RunFrame();
        state.PauseTiming();
        for (eng::SceneObject o : e->FindGameObjectsWithTag("Structure")) e->DestroyImmediate(o);
        e->RunFrame();
        state.ResumeTiming();
    }
    state.counters["blocks"] = most;
}
BENCHMARK(BM_BuildLargestStructure)->Unit(benchmark::kMillisecond);

/// Reference: as many single cubes as the largest structure has blocks, placed and run one frame.
void BM_PlaceSameNumberOfCubes(benchmark::State& state) {
    auto e = MakeGame("sandbox_structure_ref_bench");
    int most = 0;
    for (const auto& s : content::structures::kBlockStructures)
        most = std::max(most, BlockCount(*e, s.templateName));
    eng::SceneObject cube = e->FindTemplate(content::templates::kCubeNormal);
    for (auto _ : state) {
        for (int i = 0; i < most; ++i)
            e->Instantiate(cube,
                           {static_cast<float>(i % 14) - 7, 0.5f + static_cast<float>(i / 196),
                            static_cast<float>(i / 14 % 14) + 3},
                           eng::Quaternion::Identity());
        e->RunFrame();
        state.PauseTiming();
        for (eng::SceneObject o : e->FindGameObjectsWithTag("Cube")) e->DestroyImmediate(o);
        e->RunFrame();
        state.ResumeTiming();
    }
    state.counters["blocks"] = most;
}
BENCHMARK(BM_PlaceSameNumberOfCubes)->Unit(benchmark::kMillisecond);

}  // namespace
