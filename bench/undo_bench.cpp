// Undo cost: one undo and one redo of a blast through a settled scene of 2,000 bodies, against an
// ordinary frame of the same scene, and the memory the step holds.
// The scene: 1,700 loose cubes and 100 static craft blocks in touching columns of five, and a 200-piece
// demolition tower beside them, at the game's default quality (fixed steps of 0.03 s, 30 solver
// iterations, gravity -100). The step opens before the blast (as a bomb's drop opens it); the blast
// frees the craft blocks, breaks pieces off the tower and throws the cubes; 100 cubes are then
// destroyed (as the clean-up volume would). Undo then closes the step and puts everything back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"
#include "game/core/GlobalVariables.h"
#include "game/core/createCube.h"
#include "game/destruction/ExplosionForce.h"
#include "game/timecontrol/SceneTracker.h"
#include "game/timecontrol/UndoHistory.h"

namespace {

using Clock = std::chrono::steady_clock;

double UndoMs(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

constexpr int kLooseCubes = 1700, kCraftBlocks = 100, kTowerPieces = 200, kDestroyed = 100;

eng::Vector3 PilePosition(int i) {
    const int column = i / 5, level = i % 5;
    return {static_cast<float>(column % 20) * 1.01f - 10, 0.5f + 1.001f * static_cast<float>(level),
            static_cast<float>(column / 20) * 1.01f - 10};
}

/// Every content root's name and pose, in a fixed order (name, then position on a coarse grid).
struct Pose {
    std::string name;
    eng::Vector3 p;
    eng::Quaternion q;
};
std::vector<Pose> ContentPoses(eng::Engine& e) {
    std::vector<Pose> out;
    for (eng::SceneObject o : e.RootObjects())
        if (game::SceneTracker::IsContent(o)) out.push_back({o.name(), o.position(), o.rotation()});
    auto key = [](const Pose& a) {
        return std::make_tuple(a.name, std::lround(a.p.x * 10), std::lround(a.p.y * 10),
                               std::lround(a.p.z * 10));
    };
    std::sort(out.begin(), out.end(), [&](const Pose& a, const Pose& b) { return key(a) < key(b); });
    return out;
}
/// The largest difference in a position or rotation component (1e9 when the lists do not match).
double PoseError(const std::vector<Pose>& a, const std::vector<Pose>& b) {
    if (a.size() != b.size()) return 1e9;
    double worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name) return 1e9;
        const Pose &x = a[i], &y = b[i];
        float sign = x.q.x * y.q.x + x.q.y * y.q.y + x.q.z * y.q.z + x.q.w * y.q.w < 0 ? -1.0f : 1.0f;
        for (double d : {x.p.x - y.p.x, x.p.y - y.p.y, x.p.z - y.p.z, x.q.x - sign * y.q.x,
                         x.q.y - sign * y.q.y, x.q.z - sign * y.q.z, x.q.w - sign * y.q.w})
            worst = std::max(worst, std::fabs(d));
    }
    return worst;
}

struct UndoScene {
    std::unique_ptr<eng::Engine> e;
    eng::Ref<game::UndoHistory> history;
    std::vector<eng::SceneObject> cubes;

    UndoScene() {
        eng::EngineOptions o;
        o.dataDir = (std::filesystem::temp_directory_path() / "sandbox_undo_bench").string();
        o.fixedFrameTime = 1.0 / 60.0;
        e = std::make_unique<eng::Engine>(o);
        e->log().SetEcho(false);
        eng::InstallPhysics(*e);
        e->time().SetFixedDeltaTime(0.03f);
        e->physics().SetSolverIterations(30);
        e->physics().SetGravity({0, -100, 0});
        game::GlobalVariables::isShakeCamera = false;
        history = e->CreateObject(game::UndoHistory::kObjectName).AddComponent<game::UndoHistory>();
        eng::SceneObject floor = e->CreateObject("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<eng::BoxCollider>()->SetSize({400, 1, 400});
        for (int i = 0; i < kLooseCubes + kCraftBlocks; ++i) {
            eng::SceneObject box = e->CreateObject(i < kLooseCubes ? "Cube(Clone)" : "CraftBlock(Clone)");
            box.SetPosition(PilePosition(i));
            box.AddComponent<eng::BoxCollider>();
            if (i < kLooseCubes) {
                box.AddComponent<eng::Rigidbody>();
                cubes.push_back(box);
            } else {
                box.SetTag("Craft");
            }
        }
        eng::SceneObject tower = e->CreateObject("Tower");
        tower.SetPosition({14, 0, -5});
        tower.AddComponent<eng::Rigidbody>();
        tower.AddComponent<eng::RigidDemolition>();
        for (int i = 0; i < kTowerPieces; ++i) {
            eng::SceneObject p = e->CreateObject("Piece", tower);
            p.SetTag("Breakable");
            p.SetLocalPosition({static_cast<float>(i % 5), static_cast<float>((i / 5) % 8) + 0.5f,
                                static_cast<float>(i / 40)});
            p.AddComponent<eng::BoxCollider>();
        }
        game::createCube::materialCounter = kLooseCubes + kCraftBlocks + 1;
        // Settle until the loose cubes sleep (at most 20 s).
        for (int f = 0; f < 1200; ++f) {
            e->RunFrame();
            if (f % 30 != 29) continue;
            int awake = 0;
            for (auto& c : cubes) awake += c.GetComponent<eng::Rigidbody>()->IsSleeping() ? 0 : 1;
            if (awake == 0) break;
        }
    }
    double FrameMs() {
        auto t0 = Clock::now();
        e->RunFrame();
        return UndoMs(Clock::now() - t0);
    }
};

void BM_UndoOfA2000BodyBlast(benchmark::State& state) {
    double open = 0, undo = 0, undoFrame = 0, redo = 0, redoFrame = 0, ordinary = 0, stepBytes = 0;
    double undoError = 0, redoError = 0;
    int runs = 0, obMismatch = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UndoScene s;
        size_t idle = s.history->bytes();
        std::vector<Pose> before = ContentPoses(*s.e);
        int obBefore = game::createCube::materialCounter;
        auto t0 = Clock::now();
        s.history->OpenStep(game::UndoStepKind::Explosive, "Bomb");
        open += UndoMs(Clock::now() - t0);
        eng::SceneObject b = s.e->CreateObject("Blast");
        b.SetPosition({2, 0, -2});
        b.AddComponent<eng::AudioSource>();
        auto force = b.AddComponent<game::ExplosionForce>();
        force->radius = 60, force->power = 40, force->upwardsBias = 2, force->isCraftBomb = true;
        for (int i = 0; i < 90; ++i) s.e->RunFrame();
        for (int i = 0; i < kDestroyed; ++i) s.e->Destroy(s.cubes[static_cast<size_t>(i) * 17]);
        game::createCube::materialCounter -= kDestroyed;
        for (int i = 0; i < 30; ++i) s.e->RunFrame();
        double sum = 0;
        for (int i = 0; i < 10; ++i) sum += s.FrameMs();
        ordinary += sum / 10;
        std::vector<Pose> outcome = ContentPoses(*s.e);
        int obAfter = game::createCube::materialCounter;
        state.ResumeTiming();
        t0 = Clock::now();
        s.history->Undo();
        double u = UndoMs(Clock::now() - t0);
        state.PauseTiming();
        undo += u;
        undoError = std::max(undoError, PoseError(before, ContentPoses(*s.e)));
        obMismatch += game::createCube::materialCounter != obBefore ? 1 : 0;
        undoFrame += s.FrameMs();
        stepBytes += static_cast<double>(s.history->bytes() - idle);
        t0 = Clock::now();
        s.history->Redo();
        redo += UndoMs(Clock::now() - t0);
        redoError = std::max(redoError, PoseError(outcome, ContentPoses(*s.e)));
        obMismatch += game::createCube::materialCounter != obAfter ? 1 : 0;
        redoFrame += s.FrameMs();
        ++runs;
        state.ResumeTiming();
    }
    state.counters["open_step_ms"] = open / runs;
    state.counters["undo_ms"] = undo / runs;
    state.counters["undo_next_frame_ms"] = undoFrame / runs;
    state.counters["redo_ms"] = redo / runs;
    state.counters["redo_next_frame_ms"] = redoFrame / runs;
    state.counters["ordinary_frame_ms"] = ordinary / runs;
    state.counters["undo_vs_frame"] = undo / ordinary;
    // Largest pose difference after undo (to the scene before the blast) and after redo (to its outcome),
    // and the runs in which "OB:" came back wrong (0 expected).
    state.counters["undo_pose_error"] = undoError;
    state.counters["redo_pose_error"] = redoError;
    state.counters["ob_mismatches"] = obMismatch;
    state.counters["step_MB"] = stepBytes / runs / (1024.0 * 1024.0);
}
BENCHMARK(BM_UndoOfA2000BodyBlast)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
