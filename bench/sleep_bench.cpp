// Settle then sleep: a heap of N unit cubes dropped onto a floor at the game's default physics
// (step 0.03 s, 30 solver iterations, gravity -100), stepped until 95% of the cubes sleep, then timed
// while asleep. The same heap runs three ways, interleaved in one process so the ratios are steady:
//   Raw     - a bare Bullet world with the same shapes, friction, damping and settings;
//   Engine  - the engine's physics world (eng::phys::PhysicsWorld) with its sleeping rules;
//   Objects - scene objects with a rigid body and a box collider each in a headless engine, stepped by
//             Engine::RunFrame (frame time = step, one step per frame).
// Counters: settle_s (game seconds until 95% asleep; 99 when never within 20 s), asleep_pct at the end,
// step_ms (mean cost of one step, or one frame for Objects, over 60 steps after settling), and for Raw
// forced_asleep_step_ms (the same after every body was put to sleep by hand: the sleeping reference).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.03f;
constexpr int kIterations = 30;
constexpr float kGravity = -100;
constexpr float kAngularDrag = 0.05f;  // the rigid body's default
constexpr float kMaxSettle = 20;       // game seconds

// A heap: columns of cubes on a square footprint with small gaps, each cube turned and shifted a
// little (fixed pseudo-random draws) so the pile tumbles into a real, touching heap as it lands.
struct Placement {
    float x, y, z, yaw;
};
std::vector<Placement> Heap(int n) {
    std::vector<Placement> out;
    out.reserve(n);
    const int layers = n >= 4000 ? 10 : 8;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n) / layers)));
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < n; ++i) {
        int layer = i / (side * side), cell = i % (side * side);
        float jx = (next() - 0.5f) * 0.3f, jz = (next() - 0.5f) * 0.3f;
        out.push_back({1.1f * static_cast<float>(cell % side - side / 2) + jx,
                       0.6f + 1.15f * static_cast<float>(layer),
                       1.1f * static_cast<float>(cell / side - side / 2) + jz, (next() - 0.5f) * 0.6f});
    }
    return out;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape floorShape{btVector3(200, 0.5f, 200)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    btRigidBody* Add(float mass, btCollisionShape* shape, const btTransform& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = 0.6f;
        info.m_rollingFriction = 0;
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(at);
        if (mass > 0) body->setDamping(0, 1.0f - std::pow(1.0f + kAngularDrag * kStep, -1.0f / kStep));
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }
    explicit RawWorld(int n) {
        world.setGravity(btVector3(0, kGravity, 0));
        world.getSolverInfo().m_numIterations = kIterations;
        Add(0, &floorShape, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        for (const Placement& p : Heap(n))
            Add(1, &boxShape, btTransform(btQuaternion(btVector3(0, 1, 0), p.yaw), btVector3(p.x, p.y, p.z)));
    }
    ~RawWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    void Step() { world.stepSimulation(kStep, 0, kStep); }
    // The reference for a sleeping scene: Bullet alone never lets this heap sleep, so every body is
    // put to sleep by hand.
    void ForceSleep() {
        for (size_t i = 1; i < bodies.size(); ++i) {
            bodies[i]->setLinearVelocity(btVector3(0, 0, 0));
            bodies[i]->setAngularVelocity(btVector3(0, 0, 0));
            bodies[i]->setActivationState(ISLAND_SLEEPING);
        }
    }
    double AsleepFraction() const {
        size_t asleep = 0;
        for (size_t i = 1; i < bodies.size(); ++i) asleep += bodies[i]->isActive() ? 0 : 1;
        return static_cast<double>(asleep) / static_cast<double>(bodies.size() - 1);
    }
};

struct EngineWorld {
    eng::phys::PhysicsWorld world;
    std::vector<eng::phys::BodyId> boxes;
    explicit EngineWorld(int n) {
        world.SetSolverIterations(kIterations);
        world.SetGravity({0, kGravity, 0});
        world.SetFixedStep(kStep);
        eng::phys::BodyDesc floor;
        floor.type = eng::phys::BodyType::Static;
        floor.position = {0, -0.5f, 0};
        eng::phys::ColliderDesc slab;
        slab.shape = eng::phys::ShapeDesc::Box({200, 0.5f, 200});
        floor.colliders.push_back(slab);
        world.CreateBody(floor);
        eng::phys::BodyDesc d;
        d.angularDrag = kAngularDrag;
        d.colliders.push_back({});
        for (const Placement& p : Heap(n)) {
            d.position = {p.x, p.y, p.z};
            d.rotation = eng::Quaternion::Euler(0, p.yaw * 57.29578f, 0);
            boxes.push_back(world.CreateBody(d));
        }
    }
    void Step() { world.Step(kStep); }
    double AsleepFraction() const {
        size_t asleep = 0;
        for (eng::phys::BodyId b : boxes) asleep += world.IsSleeping(b) ? 1 : 0;
        return static_cast<double>(asleep) / static_cast<double>(boxes.size());
    }
};

struct ObjectWorld {
    eng::Engine engine;
    std::vector<eng::Ref<eng::Rigidbody>> boxes;
    static eng::EngineOptions Options() {
        eng::EngineOptions o;
        o.dataDir = (std::filesystem::temp_directory_path() / "sandbox_bench_sleep").string();
        o.fixedFrameTime = kStep;
        return o;
    }
    explicit ObjectWorld(int n) : engine(Options()) {
        engine.log().SetEcho(false);
        eng::InstallPhysics(engine);
        engine.time().SetFixedDeltaTime(kStep);
        engine.physics().SetSolverIterations(kIterations);
        engine.physics().SetGravity({0, kGravity, 0});
        eng::SceneObject floor = engine.CreateObject("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<eng::BoxCollider>()->SetSize({400, 1, 400});
        for (const Placement& p : Heap(n)) {
            eng::SceneObject box = engine.CreateObject("Box");
            box.SetPosition({p.x, p.y, p.z});
            box.SetRotation(eng::Quaternion::Euler(0, p.yaw * 57.29578f, 0));
            box.AddComponent<eng::BoxCollider>();
            boxes.push_back(box.AddComponent<eng::Rigidbody>());
        }
        engine.physics().bodyCount();  // builds the bodies outside the timed steps
    }
    void Step() { engine.RunFrame(); }
    double AsleepFraction() const {
        size_t asleep = 0;
        for (const auto& rb : boxes) asleep += rb->IsSleeping() ? 1 : 0;
        return static_cast<double>(asleep) / static_cast<double>(boxes.size());
    }
};

template <class World>
void SettleThenSleep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double settle = 0, asleep = 0, stepMs = 0, asleepStepMs = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<World>(n);
        state.ResumeTiming();
        float t = 0, settledAt = 99;
        while (t < kMaxSettle) {
            w->Step();
            t += kStep;
            if (w->AsleepFraction() >= 0.95) {
                settledAt = t;
                break;
            }
        }
        state.PauseTiming();
        auto t0 = Clock::now();
        for (int i = 0; i < 60; ++i) w->Step();
        stepMs += Ms(Clock::now() - t0) / 60;
        if constexpr (requires { w->ForceSleep(); }) {
            w->ForceSleep();
            w->Step();
            t0 = Clock::now();
            for (int i = 0; i < 60; ++i) w->Step();
            asleepStepMs += Ms(Clock::now() - t0) / 60;
        }
        settle += settledAt;
        asleep += 100 * w->AsleepFraction();
        ++runs;
        w.reset();
        state.ResumeTiming();
    }
    state.counters["settle_s"] = settle / runs;
    state.counters["asleep_pct"] = asleep / runs;
    state.counters["step_ms"] = stepMs / runs;
    if (asleepStepMs > 0) state.counters["forced_asleep_step_ms"] = asleepStepMs / runs;
}

void BM_SettleThenSleep_Raw(benchmark::State& s) {
    SettleThenSleep<RawWorld>(s);
}
void BM_SettleThenSleep_Engine(benchmark::State& s) {
    SettleThenSleep<EngineWorld>(s);
}
void BM_SettleThenSleep_Objects(benchmark::State& s) {
    SettleThenSleep<ObjectWorld>(s);
}

// Registered pairwise per size, so raw and engine runs alternate.
void RegisterSleepBenches() {
    for (int n : {2000, 5000}) {
        benchmark::RegisterBenchmark("BM_SettleThenSleep_Raw", BM_SettleThenSleep_Raw)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("BM_SettleThenSleep_Engine", BM_SettleThenSleep_Engine)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("BM_SettleThenSleep_Objects", BM_SettleThenSleep_Objects)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}
const bool kRegistered = (RegisterSleepBenches(), true);

}  // namespace
