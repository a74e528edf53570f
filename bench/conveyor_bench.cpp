// Conveyor cost: 200 conveyor pieces (25 closed loops of eight) carrying 500 cubes, against the same
// pieces and cubes with the belts stopped (the reference, measured in the same run). The stopped
// scene is timed twice: as it is (the cubes fall asleep once they rest) and with the cubes kept awake,
// which leaves only what the moving belts themselves add. Headless engine with every system, the real
// content and the game's physics settings (step 0.01 s, gravity -100).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/Scenes.h"
#include "content/core/ConveyorContent.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/core/ConveyorBelt.h"
#include "game/core/ConveyorPlacement.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Roller.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"

namespace {

using Clock = std::chrono::steady_clock;
using Piece = game::createCube::ConveyorName;
using Dir = game::createCube::ConvDir;

constexpr int kLoops = 25;   // 8 pieces each: 200 pieces
constexpr int kCubes = 500;  // 20 a loop, 5 on each long straight
constexpr int kWarmup = 150, kTimed = 240;

struct Scene {
    std::unique_ptr<eng::Engine> engine;
    std::vector<eng::Ref<eng::Rigidbody>> cubes;
};

/// `drawn`: every frame drawn into an offscreen window (software rendering here) instead of headless.
Scene MakeScene(bool running, bool drawn = false) {
    game::createCube::ResetStatics();
    game::GlobalVariables::ResetStatics();
    game::TurretManager::ResetStatics();
    eng::AppConfig config;
    if (drawn) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LP_NUM_THREADS", "2", 0);
    }
    config.headless = !drawn;
    config.fixedDt = 1.0 / 60.0;
    config.dataDir = (std::filesystem::temp_directory_path() / "sandbox_conveyor_bench").string();
    Scene s;
    s.engine = eng::CreateEngine(config);
    eng::Engine& e = *s.engine;
    e.log().SetEcho(false);
    e.settings().SetInt("FIRST", 10);
    content::RegisterScenes(e);
    e.scenes().LoadNow(e.scenes().IndexOf("game"));
    e.time().SetFixedDeltaTime(0.01f);
    e.physics().SetGravity({0, -100, 0});
    const Piece loop[] = {Piece::Straight2M, Piece::Right, Piece::Straight2M, Piece::Right,
                          Piece::Straight2M, Piece::Right, Piece::Straight2M, Piece::Right};
    const char* names[] = {content::templates::kConveyorStraight2M, content::templates::kConveyorRight};
    for (int l = 0; l < kLoops; ++l) {
        eng::Vector3 base{static_cast<float>(l % 5) * 26 - 60, 2, static_cast<float>(l / 5) * 26 - 60};
        Dir dir = Dir::forward;
        for (Piece p : loop) {
            game::ConveyorPlacement::Step st = game::ConveyorPlacement::Lay(p, base, dir);
            eng::SceneObject piece = e.Instantiate(e.FindTemplate(names[p == Piece::Right ? 1 : 0]),
                                                   st.position, eng::Quaternion::Euler(st.euler));
            for (auto& collider : piece.GetComponents<eng::Collider>()) collider->SetEnabled(true);
            if (!running) {
                piece.GetComponent<game::ConveyorBelt>()->speed = 0;
                for (auto& r : piece.GetComponentsInChildren<game::Roller>()) r->tangentSpeed = 0;
            }
            if (p == Piece::Straight2M)
                for (int c = 0; c < kCubes / kLoops / 4; ++c) {
                    eng::Vector3 at =
                        st.position + eng::Quaternion::Euler(st.euler) *
                                          eng::Vector3{0, 0.55f, -3.2f + 1.6f * static_cast<float>(c)};
                    eng::SceneObject cube =
                        e.Instantiate(e.FindTemplate("CubeNormal"), at, eng::Quaternion::Identity());
                    s.cubes.push_back(cube.GetComponent<eng::Rigidbody>());
                }
            base = st.nextBase;
            dir = st.nextDir;
        }
    }
    return s;
}

double MedianFrameMs(Scene& s, bool keepAwake, int timed = kTimed) {
    for (int i = 0; i < kWarmup; ++i) s.engine->RunFrame();
    std::vector<double> ms;
    for (int i = 0; i < timed; ++i) {
        if (keepAwake)
            for (auto& b : s.cubes)
                if (b) b->WakeUp();
        auto t0 = Clock::now();
        s.engine->RunFrame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

void BM_ConveyorsCarrying500Cubes(benchmark::State& state) {
    double riding = 1e9, resting = 1e9, restingAwake = 1e9;
    int onBelts = 0;
    for (auto _ : state) {
        // Alternating rounds, best of each: the machine's load changes while the benchmark runs.
        for (int round = 0; round < 3; ++round) {
            Scene run = MakeScene(true);
            riding = std::min(riding, MedianFrameMs(run, false));
            onBelts = 0;
            for (auto& b : run.cubes)
                if (b && b->position().y > 1.5f) ++onBelts;
            Scene still = MakeScene(false);
            resting = std::min(resting, MedianFrameMs(still, false));
            Scene awake = MakeScene(false);
            restingAwake = std::min(restingAwake, MedianFrameMs(awake, true));
        }
    }
    state.counters["riding_ms"] = riding;
    state.counters["resting_ms"] = resting;
    state.counters["resting_awake_ms"] = restingAwake;
    state.counters["riding_vs_resting"] = riding / resting;
    state.counters["riding_vs_resting_awake"] = riding / restingAwake;
    state.counters["cubes_still_on_belts"] = onBelts;
}
BENCHMARK(BM_ConveyorsCarrying500Cubes)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The same riding and resting scenes with every frame drawn, as the player sees them.
void BM_ConveyorsCarrying500CubesDrawn(benchmark::State& state) {
    double riding = 1e9, resting = 1e9;
    for (auto _ : state) {
        // One window at a time: each scene goes before the next is made.
        for (int round = 0; round < 2; ++round) {
            {
                Scene run = MakeScene(true, true);
                riding = std::min(riding, MedianFrameMs(run, false, 40));
            }
            Scene still = MakeScene(false, true);
            resting = std::min(resting, MedianFrameMs(still, false, 40));
        }
    }
    state.counters["riding_ms"] = riding;
    state.counters["resting_ms"] = resting;
    state.counters["riding_vs_resting"] = riding / resting;
}
BENCHMARK(BM_ConveyorsCarrying500CubesDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
