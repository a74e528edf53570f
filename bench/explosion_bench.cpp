// Blast cost: the frame in which one blast reaches a resting pile of 2,000 cubes and the 60 frames
// after it, against an ordinary frame of the same scene; and one blast taking apart a 500-piece
// structure.
// The 2,000-cube case runs at the game's default quality: fixed steps of 0.03 s with 30 solver
// iterations, gravity -100, frames of 1/60 s. The pile touches: 20 x 20 columns of 5 cubes, side by
// side with 1 cm gaps, settled until it sleeps. The same pile, frames and push run on raw Bullet
// (raw_* counters); Bullet alone never lets a pile this size sleep, so its cubes are put to sleep by
// hand before its blast, as the engine's are by its own sleeping.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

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

constexpr float kGameStep = 0.03f;
constexpr int kGameIterations = 30;

std::unique_ptr<eng::Engine> MakeEngine() {
    eng::EngineOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / "sandbox_explosion_bench").string();
    o.fixedFrameTime = 1.0 / 60.0;  // frames of 1/60 s whatever the machine's speed, as in the raw scene
    auto e = std::make_unique<eng::Engine>(o);
    e->log().SetEcho(false);
    eng::InstallPhysics(*e);
    e->time().SetFixedDeltaTime(kGameStep);
    e->physics().SetSolverIterations(kGameIterations);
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

constexpr int kRestingBodies = 2000;

// Columns of five touching cubes on a 20 x 20 footprint.
eng::Vector3 RestingBoxPosition(int i) {
    const int column = i / 5, level = i % 5;
    return {static_cast<float>(column % 20) * 1.01f - 10, 0.5f + 1.001f * static_cast<float>(level),
            static_cast<float>(column / 20) * 1.01f - 10};
}

// The same floor and boxes in a bare Bullet world with the same settings (30 solver iterations,
// friction 0.6, the rigid body's default angular drag as Bullet damping), stepped the way the engine
// steps: frames of 1/60 s, fixed steps of 0.03 s taken from an accumulator.
struct RawRestingScene {
    static constexpr float kStep = kGameStep;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape floorShape{btVector3(200, 0.5f, 200)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    double accumulator = 0;

    btRigidBody* Add(float mass, btCollisionShape* shape, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        if (mass > 0) body->setDamping(0, 1.0f - std::pow(1.0f + 0.05f * kStep, -1.0f / kStep));
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }
    RawRestingScene() {
        world.setGravity(btVector3(0, -100, 0));
        world.getSolverInfo().m_numIterations = kGameIterations;
        Add(0, &floorShape, btVector3(0, -0.5f, 0));
        for (int i = 0; i < kRestingBodies; ++i) {
            eng::Vector3 p = RestingBoxPosition(i);
            Add(1, &boxShape, btVector3(p.x, p.y, p.z));
        }
    }
    ~RawRestingScene() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    void Frame() {
        accumulator += 1.0 / 60.0;
        while (accumulator >= kStep - 1e-9) {
            world.stepSimulation(kStep, 0, kStep);
            accumulator -= kStep;
        }
    }
    void SleepAll() {
        for (size_t i = 1; i < bodies.size(); ++i) {
            bodies[i]->setLinearVelocity(btVector3(0, 0, 0));
            bodies[i]->setAngularVelocity(btVector3(0, 0, 0));
            bodies[i]->setActivationState(ISLAND_SLEEPING);
        }
    }
    // The blast's push: an impulse from the centre lowered by the upwards bias, scaled by the falloff.
    void Blast(btVector3 centre, float radius, float power, float upwardsBias) {
        for (size_t i = 1; i < bodies.size(); ++i) {
            btRigidBody* b = bodies[i].get();
            btVector3 com = b->getCenterOfMassPosition();
            float distance = (com - centre).length();
            if (distance >= radius) continue;
            btVector3 dir = com - (centre - btVector3(0, upwardsBias, 0));
            b->activate(true);
            b->applyCentralImpulse(dir.normalized() * (power * (1.0f - distance / radius)));
        }
    }
};

double RawFrameMs(RawRestingScene& s) {
    auto t0 = Clock::now();
    s.Frame();
    return Ms(Clock::now() - t0);
}

void BM_BlastReaches2000RestingBodies(benchmark::State& state) {
    double ordinary = 0, blast = 0, work = 0, after = 0, afterWorst = 0, rawOrdinary = 0, rawBlast = 0,
           rawAfter = 0, settled = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = MakeEngine();
        std::vector<eng::Ref<eng::Rigidbody>> boxes;
        for (int i = 0; i < kRestingBodies; ++i) {
            eng::SceneObject box = e->CreateObject("Box");
            box.SetPosition(RestingBoxPosition(i));
            box.AddComponent<eng::BoxCollider>();
            boxes.push_back(box.AddComponent<eng::Rigidbody>());
        }
        // Settle until the whole pile sleeps (at most 20 s); the raw pile settles as long, then sleeps by
        // hand. settle_s is the time until 95% slept.
        int settleFrames = 0, at95 = -1;
        for (; settleFrames < 1200; ++settleFrames) {
            e->RunFrame();
            if (settleFrames % 15 != 14) continue;
            int sleeping = 0;
            for (auto& rb : boxes) sleeping += rb->IsSleeping() ? 1 : 0;
            if (at95 < 0 && sleeping >= kRestingBodies * 95 / 100) at95 = settleFrames;
            if (sleeping == kRestingBodies) break;
        }
        settled += (at95 < 0 ? 1200 : at95) / 60.0;
        auto raw = std::make_unique<RawRestingScene>();
        for (int i = 0; i <= settleFrames; ++i) raw->Frame();
        raw->SleepAll();
        raw->Frame();
        // From here on the two scenes run frame by frame in turn, so both see the same machine.
        double sum = 0, rawSum = 0;
        for (int i = 0; i < 30; ++i) {
            sum += FrameMs(*e);
            rawSum += RawFrameMs(*raw);
        }
        ordinary += sum / 30;
        rawOrdinary += rawSum / 30;
        // The blast waits on its first frame; its work (queries, tag steps, forces) is then timed on its
        // own, and together with the frame that follows it makes the blast frame.
        auto force = AddBlast(*e, {0, 0, 0}, 60, 40);
        force->_explodeDelay = 1000;
        e->RunFrame();
        raw->Frame();
        state.ResumeTiming();
        auto t0 = Clock::now();
        force->_explodeDelay = 0;
        force->Explode();
        double w = Ms(Clock::now() - t0);
        double b = w + FrameMs(*e);
        state.PauseTiming();
        auto r0 = Clock::now();
        raw->Blast(btVector3(0, 0, 0), 60, 40, 2);
        raw->Frame();
        rawBlast += Ms(Clock::now() - r0);
        work += w;
        blast += b;
        double s = 0, worst = 0, rawS = 0;
        for (int i = 0; i < 60; ++i) {
            double f = FrameMs(*e);
            s += f;
            worst = std::max(worst, f);
            rawS += RawFrameMs(*raw);
        }
        after += s / 60;
        rawAfter += rawS / 60;
        afterWorst = std::max(afterWorst, worst);
        e.reset();
        raw.reset();
        ++runs;
        state.ResumeTiming();
    }
    state.counters["settle_s"] = settled / runs;
    state.counters["ordinary_ms"] = ordinary / runs;
    state.counters["raw_ordinary_ms"] = rawOrdinary / runs;
    state.counters["ordinary_vs_raw"] = ordinary / rawOrdinary;
    state.counters["blast_ms"] = blast / runs;
    state.counters["blast_work_ms"] = work / runs;
    state.counters["blast_vs_ordinary"] = blast / ordinary;
    state.counters["raw_blast_ms"] = rawBlast / runs;
    state.counters["after60_avg_ms"] = after / runs;
    state.counters["after60_worst_ms"] = afterWorst;
    state.counters["raw_after60_avg_ms"] = rawAfter / runs;
    // The whole blast: its frame and the 60 after it, against the same on raw Bullet.
    state.counters["blast61_vs_raw"] = (blast + 60 * after) / (rawBlast + 60 * rawAfter);
}
BENCHMARK(BM_BlastReaches2000RestingBodies)->Unit(benchmark::kMillisecond)->Iterations(2);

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
