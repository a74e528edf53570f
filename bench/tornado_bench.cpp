// The tornado's own cost: 500 caught bodies spread around it (a fifth of them swung as if touching it),
// frames with the tornado against the same world with it switched off; the difference per frame is its
// work (catch query, drop test, pull and swing through the bodies' own moves), the ratio its share.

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
    tornado->SetEnabled(tornadoOn);
    FrameMs(e, 20);
    return FrameMs(e, 300);
}

void BM_TornadoFiveHundredBodies(benchmark::State& state) {
    for (auto _ : state) {
        const double off = Scene(false), on = Scene(true);
        state.counters["world_ms_per_frame"] = off;
        state.counters["tornado_ms_per_frame"] = on - off;
        state.counters["ratio"] = on / off;
    }
}
BENCHMARK(BM_TornadoFiveHundredBodies)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
