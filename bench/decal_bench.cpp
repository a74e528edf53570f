// Decal cost: the game scene with 100 scorch marks alive (on the floor and on the sides of 20 blocks)
// against the same scene with none, measured in the same run: the median frame, and the per-frame work
// of gathering the marks' triangles for drawing. Headless engine with every system and the real content.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/core/EngineAccess.h"
#include "engine/render/RenderList.h"
#include "engine/render/glue/DecalSystem.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDecals = 100, kFrames = 240;

std::unique_ptr<eng::Engine> MakeScene(int decals) {
    auto e = benchsupport::MakeHeadlessGame("sandbox_decal_bench");
    // Twenty static blocks to scorch, each with a floor mark beside it and a mark on its side.
    std::vector<eng::SceneObject> blocks;
    for (int i = 0; i < 20; ++i) {
        eng::SceneObject b = eng::CreatePrimitive(*e, eng::PrimitiveType::Cube);
        b.SetLocalScale({2, 2, 2});
        b.SetPosition({static_cast<float>(i % 5) * 8 - 16, 1, static_cast<float>(i / 5) * 8});
        blocks.push_back(b);
    }
    eng::SceneObject floor = e->Find("Floor");
    for (int i = 0; i < decals; ++i) {
        eng::SceneObject b = blocks[static_cast<size_t>(i) % blocks.size()];
        eng::SceneObject o = e->CreateObject("Scorch");
        auto d = o.AddComponent<eng::DecalProjector>();
        d->size = {5, 5, 2.6f};
        d->lifetime = 0;
        float spread = static_cast<float>(i / 20) * 0.4f;
        if (i % 2 == 0) {
            // Beside the block, aimed between its side and the floor.
            o.SetPosition(b.position() + eng::Vector3{-1.5f - spread, -0.8f, 0});
            o.LookAt(b.position() + eng::Vector3{-1, -1, 0});
            o.SetParent(b);
        } else {
            o.SetPosition(b.position() + eng::Vector3{2 + spread, -0.9f, 2});
            o.LookAt(b.position() + eng::Vector3{2 + spread, -1, 2});
            o.SetParent(floor);
        }
    }
    for (int i = 0; i < 10; ++i) e->RunFrame();
    return e;
}

void BM_HundredDecals(benchmark::State& state) {
    double with = 0, without = 0, gather = 0;
    size_t triangles = 0;
    for (auto _ : state) {
        auto time = [](eng::Engine& e) { return benchsupport::MedianFrameMs(e, kFrames); };
        auto none = MakeScene(0);
        without = time(*none);
        auto many = MakeScene(kDecals);
        with = time(*many);
        auto* decals = eng::EngineAccess::FindSystem<eng::DecalSystem>(*many);
        std::vector<eng::gfx::DecalTriangleVertex> out;
        auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) {
            out.clear();
            decals->AppendTriangles(*many, out);
        }
        gather = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / kFrames;
        triangles = out.size() / 3;
    }
    state.counters["frame_without_ms"] = without;
    state.counters["frame_with_100_ms"] = with;
    state.counters["decal_frame_cost_ms"] = with - without;
    state.counters["gather_ms"] = gather;
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_HundredDecals)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
