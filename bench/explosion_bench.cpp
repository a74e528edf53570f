// Blast cost: the frame in which one blast reaches 2,000 resting bodies and the 60 frames after it,
// against an ordinary frame of the same scene; and one blast taking apart a 500-piece structure.
// Headless engine with real physics, the game's physics settings (step 0.01 s, gravity -100).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/physics/InstallPhysics.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"
#include "game/core/GlobalVariables.h"
#include "game/destruction/ExplosionForce.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::unique_ptr<eng::Engine> MakeEngine() {
    eng::EngineOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / "sandbox_explosion_bench").string();
    auto e = std::make_unique<eng::Engine>(o);
    e->log().SetEcho(false);
    eng::InstallPhysics(*e);
    e->time().SetFixedDeltaTime(0.01f);
    e->physics().SetGravity({0, -100, 0});
    game::GlobalVariables::isShakeCamera = false;
    eng::SceneObject floor = e->CreateObject("Floor");
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<eng::BoxCollider>()->SetSize({400, 1, 400});
    return e;
}

eng::Ref<game::ExplosionForce> AddBlast(eng::Engine& e, eng::Vector3 at, float radius, float power) {
    eng::SceneObject b = e.CreateObject("Blast");
    b.SetPosition(at);
    b.AddComponent<eng::AudioSource>();
    auto f = b.AddComponent<game::ExplosionForce>();
    f->radius = radius;
    f->power = power;
    f->upwardsBias = 2;
    return f;
}

/// Times one frame.
double FrameMs(eng::Engine& e) {
    auto t0 = Clock::now();
    e.RunFrame();
    return Ms(Clock::now() - t0);
}

void BM_BlastReaches2000RestingBodies(benchmark::State& state) {
    double ordinary = 0, blast = 0, work = 0, after = 0, afterWorst = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = MakeEngine();
        for (int i = 0; i < 2000; ++i) {
            eng::SceneObject box = e->CreateObject("Box");
            box.SetPosition(
                {static_cast<float>(i % 45) * 1.5f - 33, 0.5f, static_cast<float>(i / 45) * 1.5f - 33});
            box.AddComponent<eng::BoxCollider>();
            box.AddComponent<eng::Rigidbody>();
        }
        for (int i = 0; i < 120; ++i) e->RunFrame();  // settle and fall asleep
        double sum = 0;
        for (int i = 0; i < 30; ++i) sum += FrameMs(*e);
        ordinary += sum / 30;
        // The blast waits on its first frame; its work (queries, tag steps, forces) is then timed on its
        // own, and together with the frame that follows it makes the blast frame.
        auto force = AddBlast(*e, {0, 0, 0}, 60, 40);
        force->_explodeDelay = 1000;
        e->RunFrame();
        state.ResumeTiming();
        auto t0 = Clock::now();
        force->_explodeDelay = 0;
        force->Explode();
        double w = Ms(Clock::now() - t0);
        double b = w + FrameMs(*e);
        state.PauseTiming();
        work += w;
        blast += b;
        double s = 0, worst = 0;
        for (int i = 0; i < 60; ++i) {
            double f = FrameMs(*e);
            s += f;
            worst = std::max(worst, f);
        }
        after += s / 60;
        afterWorst = std::max(afterWorst, worst);
        ++runs;
        e.reset();
        state.ResumeTiming();
    }
    state.counters["ordinary_ms"] = ordinary / runs;
    state.counters["blast_ms"] = blast / runs;
    state.counters["blast_vs_ordinary"] = blast / ordinary;
    state.counters["blast_work_ms"] = work / runs;
    state.counters["after60_avg_ms"] = after / runs;
    state.counters["after60_worst_ms"] = afterWorst;
}
BENCHMARK(BM_BlastReaches2000RestingBodies)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A 10 x 5 x 10 block of 500 bonded pieces; one blast at a corner (radius in range(0)) takes it apart.
void BM_BlastDemolishes500PieceStructure(benchmark::State& state) {
    const float radius = static_cast<float>(state.range(0));
    double blast = 0, after = 0;
    int detached = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = MakeEngine();
        eng::SceneObject root = e->CreateObject("Tower");
        root.AddComponent<eng::Rigidbody>();
        auto d = root.AddComponent<eng::RigidDemolition>();
        for (int i = 0; i < 500; ++i) {
            eng::SceneObject p = e->CreateObject("Piece", root);
            p.SetTag("Breakable");
            p.SetLocalPosition({static_cast<float>(i % 10), static_cast<float>((i / 10) % 5) + 0.5f,
                                static_cast<float>(i / 50)});
            p.AddComponent<eng::BoxCollider>();
        }
        for (int i = 0; i < 30; ++i) e->RunFrame();
        AddBlast(*e, {-0.5f, 1, -0.5f}, radius, 40);
        state.ResumeTiming();
        double b = FrameMs(*e);
        state.PauseTiming();
        blast += b;
        detached += 500 - d->pieceCount();
        double s = 0;
        for (int i = 0; i < 60; ++i) s += FrameMs(*e);
        after += s / 60;
        ++runs;
        e.reset();
        state.ResumeTiming();
    }
    state.counters["blast_ms"] = blast / runs;
    state.counters["after60_avg_ms"] = after / runs;
    state.counters["pieces_detached"] = static_cast<double>(detached) / runs;
}
BENCHMARK(BM_BlastDemolishes500PieceStructure)
    ->Arg(3)
    ->Arg(6)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
