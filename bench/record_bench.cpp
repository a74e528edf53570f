// What recording a session costs: two identical worlds of 2,000 boxes dropped onto a floor, fed the
// same input every frame (a pointer moving as a mouse does, a press now and then), one of them with
// the session recorder on (state checkpoints every 60 frames), run frame by frame in turn so that
// both see the same machine load. Figures: the plain frame, the recording frame, their ratio, and
// the checkpoint alone (state hash and its lines) timed directly, per checkpoint and spread over the
// 60 frames between two.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/EngineAccess.h"
#include "engine/core/EngineSystem.h"
#include "engine/platform/EngineFactory.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/RecordingFile.h"
#include "engine/platform/SessionRecorder.h"
#include "engine/platform/StateHash.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// The input a player gives: the pointer moves every frame, a press every 20 frames.
class PlayerFeed : public eng::EngineSystem {
  public:
    void BeginFrame(eng::Engine& e) override {
        auto* in = eng::EngineAccess::FindSystem<eng::InputSystem>(e);
        const auto f = static_cast<float>(e.time().frameCount());
        in->FeedPointerMove({640 + 200 * std::sin(f * 0.05f), 360 + 100 * std::cos(f * 0.07f)});
        if (e.time().frameCount() % 20 == 0) in->FeedButtonDown(0, in->mousePosition());
        if (e.time().frameCount() % 20 == 1) in->FeedButtonUp(0);
    }
};

std::unique_ptr<eng::Engine> World(bool recording, const std::string& name) {
    eng::AppConfig config;
    config.headless = true;
    config.fixedDt = 1.0 / 60.0;
    config.dataDir = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove_all(config.dataDir);
    auto e = eng::CreateEngine(config);
    e->log().SetEcho(false);
    e->time().SetFixedDeltaTime(0.01f);
    e->physics().SetGravity({0, -100, 0});
    // The game shows about two dozen shared values in its report; the checkpoint folds them all.
    for (int i = 0; i < 24; ++i)
        e->reportStatics().Add("value" + std::to_string(i), [i] { return static_cast<int64_t>(i * 7); });
    eng::EngineAccess::AddSystem(*e, std::make_unique<PlayerFeed>());
    if (recording) {
        eng::SessionRecorder::Options o;
        o.path = config.dataDir + "/bench-recording.txt";
        o.startOn = true;
        o.scene = "bench";
        eng::EngineAccess::AddSystem(*e, std::make_unique<eng::SessionRecorder>(*e, o));
    }
    eng::SceneObject floor = e->CreateObject("Floor");
    floor.SetLocalScale({200, 1, 200});
    floor.AddComponent<eng::BoxCollider>();
    for (int i = 0; i < 2000; ++i) {
        eng::SceneObject b = e->CreateObject("Cube");
        b.SetPosition({static_cast<float>(i % 20) * 1.1f - 11, 1.5f + static_cast<float>(i / 400) * 1.1f,
                       static_cast<float>((i / 20) % 20) * 1.1f - 11});
        b.AddComponent<eng::BoxCollider>();
        b.AddComponent<eng::Rigidbody>();
    }
    return e;
}

void BM_RecordingTwoThousandBodies(benchmark::State& state) {
    for (auto _ : state) {
        auto plain = World(false, "sandbox_record_bench_a");
        auto rec = World(true, "sandbox_record_bench_b");
        for (int i = 0; i < 10; ++i) plain->RunFrame(), rec->RunFrame();
        const int frames = 600;
        double plainMs = 0, recMs = 0;
        for (int i = 0; i < frames; ++i) {
            // Alternate which goes first, so that neither always runs on a warm cache.
            eng::Engine* order[2] = {plain.get(), rec.get()};
            if (i % 2) std::swap(order[0], order[1]);
            for (eng::Engine* e : order) {
                auto t0 = Clock::now();
                e->RunFrame();
                (e == plain.get() ? plainMs : recMs) += MsSince(t0);
            }
        }
        // The checkpoint alone, as the recorder takes it every 60 frames.
        double checkpointMs = 0;
        const int checkpoints = 50;
        size_t bytes = 0;
        for (int i = 0; i < checkpoints; ++i) {
            auto t0 = Clock::now();
            bytes += eng::RecordingFile::CheckpointLines(eng::StateHash::Take(*rec)).size();
            checkpointMs += MsSince(t0);
        }
        const double frame = plainMs / frames;
        state.counters["bodies"] = static_cast<double>(rec->FindObjectsOfType<eng::Rigidbody>().size());
        state.counters["frame_ms"] = frame;
        state.counters["recording_frame_ms"] = recMs / frames;
        state.counters["recording_ratio"] = (recMs / frames) / frame;
        state.counters["checkpoint_ms"] = checkpointMs / checkpoints;
        state.counters["checkpoint_share_of_frame_at_60"] = checkpointMs / checkpoints / 60 / frame;
        state.counters["checkpoint_bytes"] = static_cast<double>(bytes / checkpoints);
    }
}
BENCHMARK(BM_RecordingTwoThousandBodies)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
