// The rewind recorder at 2,000 bodies: the bytes ten seconds of frames take and the recording's cost
// per frame against the whole frame of the same world, with every body moving all the time (the worst
// case: each frame stores all of them) and with a heap that settles and sleeps (the usual case); and
// the cost of one frame of rewinding (a step back and the poses put on the scene).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/timecontrol/RewindBuffer.h"
#include "game/timecontrol/ScenePoseView.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBodies = 2000;
constexpr int kFrames = 600;  // ten seconds at 60 frames per second

double Ms(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Figures {
    double frameMs = 0, recordMs = 0, readMs = 0, rewindMs = 0, megabytes = 0, seconds = 0;
};

// `moving`: no gravity, bodies far apart, each flying and spinning; otherwise a heap dropped on a floor.
Figures Run(bool moving) {
    eng::EngineOptions o;
    o.headless = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "sandbox_rewind_bench").string();
    eng::Engine e(o);
    e.log().SetEcho(false);
    eng::InstallPhysics(e);
    e.time().SetFixedDeltaTime(1.0f / 60);
    e.physics().SetGravity(moving ? eng::Vector3{0, 0, 0} : eng::Vector3{0, -100, 0});
    if (!moving) {
        eng::SceneObject floor = e.CreateObject("Floor");
        floor.AddComponent<eng::BoxCollider>()->SetSize({200, 1, 200});
        floor.SetPosition({0, -0.5f, 0});
    }
    for (int i = 0; i < kBodies; ++i) {
        eng::SceneObject b = e.CreateObject("Body");
        if (moving)
            b.SetPosition({static_cast<float>(i % 50) * 4, static_cast<float>(i / 50) * 4, 0});
        else
            b.SetPosition({static_cast<float>(i % 10) * 1.05f, 0.5f + static_cast<float>(i / 100) * 1.05f,
                           static_cast<float>((i / 10) % 10) * 1.05f});
        b.AddComponent<eng::BoxCollider>();
        auto rb = b.AddComponent<eng::Rigidbody>();
        if (moving) {
            rb->SetVelocity({std::sin(static_cast<float>(i)), std::cos(static_cast<float>(i)), 0.5f});
            rb->SetAngularVelocity({0.3f, 0.2f * static_cast<float>(i % 7), 0.1f});
        }
    }
    e.RunFrame();

    Figures f;
    game::RewindBuffer buffer(10, size_t{64} << 20);
    std::vector<eng::BodyState> states;
    double frameMs = 0, recordMs = 0, readMs = 0;
    for (int i = 0; i < kFrames; ++i) {
        auto t0 = Clock::now();
        e.RunFrame();
        frameMs += Ms(t0);
        t0 = Clock::now();
        e.physics().ReadBodyStates(states);
        readMs += Ms(t0);
        buffer.Record(states, e.time().unscaledTime(), 0, e.lastCreationSerial());
        recordMs += Ms(t0);
    }
    f.frameMs = frameMs / kFrames;
    f.recordMs = recordMs / kFrames;
    f.readMs = readMs / kFrames;
    f.megabytes = static_cast<double>(buffer.bytes()) / (1024.0 * 1024.0);
    f.seconds = buffer.spanSeconds();

    // Rewinding: one step back and its poses on the objects, per frame, over two seconds.
    game::ScenePoseView view;
    e.physics().HoldPoseSync(true);
    buffer.BeginView();
    auto t0 = Clock::now();
    for (int i = 0; i < 120; ++i) {
        buffer.StepBack();
        view.Apply(buffer, buffer.TakeChangedSlots());
    }
    f.rewindMs = Ms(t0) / 120;
    view.RestoreLive();
    buffer.EndView();
    e.physics().HoldPoseSync(false);
    return f;
}

void Report(benchmark::State& state, bool moving) {
    for (auto _ : state) {
        Figures f = Run(moving);
        state.counters["frame_ms"] = f.frameMs;
        state.counters["record_ms_per_frame"] = f.recordMs;
        state.counters["record_share_of_frame"] = f.recordMs / f.frameMs;
        state.counters["of_which_reading_bodies_ms"] = f.readMs;
        state.counters["buffer_MB_for_10s"] = f.megabytes;
        state.counters["seconds_kept"] = f.seconds;
        state.counters["rewind_ms_per_frame"] = f.rewindMs;
    }
}

void BM_RewindBufferTwoThousandMovingBodies(benchmark::State& state) {
    Report(state, true);
}
void BM_RewindBufferTwoThousandBodyHeap(benchmark::State& state) {
    Report(state, false);
}
BENCHMARK(BM_RewindBufferTwoThousandMovingBodies)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RewindBufferTwoThousandBodyHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
