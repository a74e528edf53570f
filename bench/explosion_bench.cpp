// Blast cost: the frame in which one blast reaches 2,000 resting bodies and the 60 frames after it,
// against an ordinary frame of the same scene; and one blast taking apart a 500-piece structure.
// Headless engine with real physics, the game's physics settings (step 0.01 s, gravity -100).
// The 2,000-body case also runs the same scene and frame pattern on raw Bullet (raw_* counters): what a
// frame costs when Bullet alone wakes and solves the same 2,000 bodies, with no engine around it.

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

constexpr int kRestingBodies = 2000;

eng::Vector3 RestingBoxPosition(int i) {
    return {static_cast<float>(i % 45) * 1.5f - 33, 0.5f, static_cast<float>(i / 45) * 1.5f - 33};
}

// The same floor and boxes in a bare Bullet world with the engine's settings (10 solver iterations,
// friction 0.6, the rigid body's default angular drag as Bullet damping), stepped the way the engine
// steps: frames of 1/60 s, fixed steps of 0.01 s taken from an accumulator.
struct RawRestingScene {
    static constexpr float kStep = 0.01f;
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
        world.getSolverInfo().m_numIterations = 10;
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
    double ordinary = 0, blast = 0, work = 0, after = 0, afterWorst = 0, rawOrdinary = 0, rawBlast = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = MakeEngine();
        for (int i = 0; i < kRestingBodies; ++i) {
            eng::SceneObject box = e->CreateObject("Box");
            box.SetPosition(RestingBoxPosition(i));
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
        e.reset();
        // The same frames on raw Bullet: settle, 30 ordinary frames, the frame the blast object is
        // added in, then the push and the frame after it.
        auto raw = std::make_unique<RawRestingScene>();
        for (int i = 0; i < 120; ++i) raw->Frame();
        double rawSum = 0;
        for (int i = 0; i < 30; ++i) rawSum += RawFrameMs(*raw);
        rawOrdinary += rawSum / 30;
        raw->Frame();
        auto r0 = Clock::now();
        raw->Blast(btVector3(0, 0, 0), 60, 40, 2);
        raw->Frame();
        rawBlast += Ms(Clock::now() - r0);
        raw.reset();
        ++runs;
        state.ResumeTiming();
    }
    state.counters["ordinary_ms"] = ordinary / runs;
    state.counters["blast_ms"] = blast / runs;
    state.counters["blast_vs_ordinary"] = blast / ordinary;
    state.counters["blast_work_ms"] = work / runs;
    state.counters["after60_avg_ms"] = after / runs;
    state.counters["after60_worst_ms"] = afterWorst;
    state.counters["raw_ordinary_ms"] = rawOrdinary / runs;
    state.counters["raw_blast_ms"] = rawBlast / runs;
    state.counters["raw_blast_vs_ordinary"] = rawBlast / rawOrdinary;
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
