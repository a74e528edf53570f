// Turret and herd cost in the real game scene, headless with every system the app installs.
// Ten turrets firing Vulcan at a pile of cubes for 10 s, against the same scene with the turrets
// standing idle (the ratio is the figure); and 100 herd animals grazing and wandering, against the same
// scene with the animals standing still and without them (the differences per frame are the herd's cost).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/Scenes.h"
#include "content/core/CoreTemplates.h"
#include "content/herd/HerdContent.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/AnimalAgent.h"
#include "engine_api/Engine.h"
#include "engine_api/TurretRig.h"
#include "engine_api/WeaponController.h"
#include "game/core/GlobalVariables.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The game scene, headless or drawn into an offscreen window (software rendering here).
std::unique_ptr<eng::Engine> GameEngine(bool drawn = false) {
    game::createCube::ResetStatics();
    game::TurretManager::ResetStatics();
    if (drawn) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LP_NUM_THREADS", "2", 0);
    }
    eng::AppConfig config;
    config.headless = !drawn;
    config.fixedDt = 1.0 / 60.0;
    config.dataDir = (std::filesystem::temp_directory_path() / "sandbox_turret_bench").string();
    auto e = eng::CreateEngine(config);
    e->log().SetEcho(false);
    content::RegisterScenes(*e);
    e->scenes().LoadNow(e->scenes().IndexOf("game"));
    e->RunFrame();
    return e;
}

/// Milliseconds per frame over `frames` frames.
double FrameMs(eng::Engine& e, int frames) {
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) e.RunFrame();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
}

/// Ten turrets in a row with a 91-cube pile beside them, aimed at the open floor ahead, firing or not
/// (the shots' own cost: tracers, raycasts, flashes, sparks and sounds, not the pile flying apart).
double TurretScene(bool firing, bool drawn = false) {
    auto e = GameEngine(drawn);
    e->Instantiate(content::templates::kCube5_5, {30, 0.5f, 0}, eng::Quaternion::Identity());
    std::vector<eng::Ref<eng::WeaponController>> guns;
    for (int i = 0; i < 10; ++i) {
        eng::SceneObject t = e->Instantiate(content::templates::kTurret, {-13.5f + 3.0f * i, 0, 0},
                                            eng::Quaternion::Identity());
        t.GetComponent<eng::TurretRig>()->SetTarget({-13.5f + 3.0f * i, 0, 30});
        guns.push_back(t.GetComponent<eng::WeaponController>());
    }
    FrameMs(*e, 60);  // settle
    if (firing)
        for (auto& g : guns) g->Fire();
    return FrameMs(*e, drawn ? 180 : 600);
}

void BM_TenTurretsFiringVulcan(benchmark::State& state) {
    for (auto _ : state) {
        // Alternating rounds, best of each: the machine's load changes while the benchmark runs.
        double idle = 1e9, firing = 1e9;
        for (int round = 0; round < 3; ++round) {
            idle = std::min(idle, TurretScene(false));
            firing = std::min(firing, TurretScene(true));
        }
        state.counters["idle_ms_per_frame"] = idle;
        state.counters["firing_ms_per_frame"] = firing;
        state.counters["ratio"] = firing / idle;
    }
}
BENCHMARK(BM_TenTurretsFiringVulcan)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same, with every frame drawn as the player sees it (tracers, sparks and flashes included).
void BM_TenTurretsFiringVulcanDrawn(benchmark::State& state) {
    for (auto _ : state) {
        double idle = 1e9, firing = 1e9;
        for (int round = 0; round < 3; ++round) {
            idle = std::min(idle, TurretScene(false, true));
            firing = std::min(firing, TurretScene(true, true));
        }
        state.counters["idle_ms_per_frame"] = idle;
        state.counters["firing_ms_per_frame"] = firing;
        state.counters["ratio"] = firing / idle;
    }
}
BENCHMARK(BM_TenTurretsFiringVulcanDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

/// `agents`: whether the herd agents run, or the animals only stand there as models with colliders.
double HerdScene(int animals, bool agents = true) {
    auto e = GameEngine();
    for (int i = 0; i < animals; ++i) {
        const char* kind = content::templates::kHerdAnimals[i % 5];
        e->Instantiate(kind, {-40.0f + 8.0f * (i % 10) + (i / 50) * 3.0f, 0, 10.0f + 8.0f * ((i / 10) % 5)},
                       eng::Quaternion::Euler(0, 37.0f * i, 0));
    }
    if (!agents)
        for (eng::SceneObject o : e->FindGameObjectsWithTag("Animal"))
            o.GetComponent<eng::AnimalAgent>()->SetEnabled(false);
    FrameMs(*e, 120);
    return FrameMs(*e, 600);  // 10 s: grazing, wandering, walking
}

void BM_HundredAnimals(benchmark::State& state) {
    for (auto _ : state) {
        double none = 1e9, still = 1e9, herd = 1e9;
        for (int round = 0; round < 3; ++round) {
            none = std::min(none, HerdScene(0));
            still = std::min(still, HerdScene(100, false));
            herd = std::min(herd, HerdScene(100));
        }
        state.counters["empty_ms_per_frame"] = none;
        state.counters["herd_ms_per_frame"] = herd;
        // The agents' own work (grazing, walking, legs, ground checks, their moving colliders) and what
        // the hundred animals cost in all, models and colliders included.
        state.counters["agents_ms_per_frame"] = herd - still;
        state.counters["animals_ms_per_frame"] = herd - none;
    }
}
BENCHMARK(BM_HundredAnimals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
