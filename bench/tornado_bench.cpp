// The tornado's own cost: 500 caught bodies spread around it (a fifth of them swung as if touching it).
// The figure is the time of its per-frame steps (drop test, catch query, pull and swing through the
// bodies' own moves) against a whole frame of the same world with the tornado switched off.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/physics/InstallPhysics.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/destruction/Tornado.h"

namespace {

using Clock = std::chrono::steady_clock;

double FrameMs(eng::Engine& e, int frames) {
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) e.RunFrame();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
}

double Scene(bool tornadoOn) {
    eng::EngineOptions o;
    o.headless = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "sandbox_tornado_bench").string();
    eng::Engine e(o);
    e.log().SetEcho(false);
    eng::InstallPhysics(e);
    e.physics().SetGravity({0, 0, 0});
    eng::SceneObject t = e.CreateObject("Tornado");
    t.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    t.AddComponent<eng::CapsuleCollider>()->Set(1.5f, 12, 1);
    auto tornado = t.AddComponent<game::Tornado>();
    tornado->pullInSpeed = 0.01f;
    for (int i = 0; i < 500; ++i) {
        float a = static_cast<float>(i) * 2.399963f, r = 8 + static_cast<float>(i % 10);
        eng::SceneObject b = e.CreateObject("Body");
        b.SetPosition({r * std::cos(a), 1.0f + static_cast<float>(i / 50) * 1.5f, r * std::sin(a)});
        b.SetLocalScale({0.5f, 0.5f, 0.5f});
        b.AddComponent<eng::BoxCollider>();
        b.AddComponent<eng::Rigidbody>();
    }
    e.RunFrame();
    e.RunFrame();
    for (size_t i = 0; i < tornado->objectsToPullIn.size(); i += 5)
        tornado->objectsPulled[tornado->objectsToPullIn[i]] = true;
    if (!tornadoOn) {
        tornado->SetEnabled(false);
        FrameMs(e, 20);
        return FrameMs(e, 300);
    }
    // Its own steps only, timed around the per-frame call (the frame loop runs it as well, so the
    // bodies move as in play; the timed call is an extra one of the same work).
    FrameMs(e, 20);
    double ms = 0;
    for (int i = 0; i < 300; ++i) {
        auto t0 = Clock::now();
        tornado->Update();
        ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        e.RunFrame();
    }
    return ms / 300;
}

void BM_TornadoFiveHundredBodies(benchmark::State& state) {
    for (auto _ : state) {
        const double world = Scene(false), own = Scene(true);
        state.counters["world_ms_per_frame"] = world;
        state.counters["tornado_own_ms_per_frame"] = own;
        state.counters["ratio"] = own / world;
    }
}
BENCHMARK(BM_TornadoFiveHundredBodies)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
