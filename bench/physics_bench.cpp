// Physics world step cost against raw Bullet on the same scene, and memory per body beyond Bullet's own.
// BM_PhysicsGameQuality runs the game's default quality (0.03 s, 30 passes, gravity -100, sleeping
// allowed) with the three worlds stepped in turn; the others the classic settings below.
//
// "Objects" runs the same scene as scene objects with a rigid body and a box collider each, stepped by
// Engine::RunFrame (frames and fixed steps both 1/60 s, so one step per frame) in a headless engine.
//
// Scene: a static floor and N unit boxes in a grid of stacks. "Settle" times the first 120 steps after
// the drop; "Explosion" settles 120 steps untimed, pushes every box with an explosion that wakes them all
// and times the next 120 steps. Both worlds use the default collision configuration, the dynamic AABB
// tree broadphase, the sequential impulse solver with 10 iterations, one box shape per body, friction 0.6,
// no damping, and steps of 1/60 s.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kSteps = 120;

// The physics settings a scene runs at: the classic bench (1/60 s, 10 passes, earth gravity) or the
// game's default quality (0.03 s, 30 passes, the game's strong gravity), sleeping allowed in both.
struct Quality {
    float step = kStep;
    int iterations = 10;
    float gravity = -9.81f;
};
constexpr Quality kGameQuality{0.03f, 30, -100.0f};

eng::Vector3 GridPosition(int i, int n) {
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n) / 4.0f)));  // stacks of four
    int layer = i / (side * side), cell = i % (side * side);
    return {1.5f * static_cast<float>(cell % side - side / 2), 0.5f + 1.05f * static_cast<float>(layer),
            1.5f * static_cast<float>(cell / side - side / 2)};
}

struct EngineScene {
    eng::phys::PhysicsWorld world;
    std::vector<eng::phys::BodyId> boxes;
    Quality q;
    explicit EngineScene(int n, Quality quality = {}) : q(quality) {
        world.SetSolverIterations(q.iterations);
        world.SetGravity({0, q.gravity, 0});
        world.SetFixedStep(q.step);
        eng::phys::BodyDesc floor;
        floor.type = eng::phys::BodyType::Static;
        floor.position = {0, -0.5f, 0};
        eng::phys::ColliderDesc slab;
        slab.shape = eng::phys::ShapeDesc::Box({500, 0.5f, 500});
        floor.colliders.push_back(slab);
        world.CreateBody(floor);
        boxes.reserve(n);
        eng::phys::BodyDesc d;
        d.angularDrag = 0;
        d.colliders.push_back({});
        for (int i = 0; i < n; ++i) {
            d.position = GridPosition(i, n);
            d.userValue = static_cast<uint64_t>(i);
            boxes.push_back(world.CreateBody(d));
        }
    }
    void Step() { world.Step(q.step); }
    double AsleepFraction() const {
        size_t asleep = 0;
        for (eng::phys::BodyId b : boxes) asleep += world.IsSleeping(b) ? 1 : 0;
        return boxes.empty() ? 0 : static_cast<double>(asleep) / static_cast<double>(boxes.size());
    }
    void Explode() {
        for (eng::phys::BodyId b : boxes)
            world.AddExplosionForce(b, 20, {0, -1, 0}, 0, 0, eng::phys::ForceMode::Impulse);
    }
};

struct RawScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    Quality q;

    btRigidBody* Add(float mass, btCollisionShape* shape, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }
    explicit RawScene(int n, Quality quality = {}) : q(quality) {
        world.setGravity(btVector3(0, q.gravity, 0));
        world.getSolverInfo().m_numIterations = q.iterations;
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(500, 0.5f, 500)));
        Add(0, shapes.back().get(), btVector3(0, -0.5f, 0));
        for (int i = 0; i < n; ++i) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
            eng::Vector3 p = GridPosition(i, n);
            Add(1, shapes.back().get(), btVector3(p.x, p.y, p.z));
        }
    }
    ~RawScene() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    void Step() { world.stepSimulation(q.step, 0, q.step); }
    double AsleepFraction() const {
        size_t asleep = 0;
        for (size_t i = 1; i < bodies.size(); ++i) asleep += bodies[i]->isActive() ? 0 : 1;
        return bodies.size() < 2 ? 0 : static_cast<double>(asleep) / static_cast<double>(bodies.size() - 1);
    }
    void Explode() {
        btVector3 centre(0, -1, 0);
        for (size_t i = 1; i < bodies.size(); ++i) {
            btRigidBody* b = bodies[i].get();
            b->activate(true);
            b->applyCentralImpulse((b->getCenterOfMassPosition() - centre).normalized() * 20);
        }
    }
};

// The same scene as scene objects in a headless engine: what the components and the frame loop add.
struct ObjectScene {
    eng::Engine engine;
    std::vector<eng::Ref<eng::Rigidbody>> boxes;
    static eng::EngineOptions Options(Quality q) {
        eng::EngineOptions o;
        o.dataDir = "/tmp/sandbox_bench_physics";
        o.fixedFrameTime = q.step;  // one physics step per frame
        return o;
    }
    explicit ObjectScene(int n, Quality q = {}) : engine(Options(q)) {
        engine.log().SetEcho(false);
        eng::InstallPhysics(engine);
        engine.time().SetFixedDeltaTime(q.step);
        engine.physics().SetSolverIterations(q.iterations);
        engine.physics().SetGravity({0, q.gravity, 0});
        eng::SceneObject floor = engine.CreateObject("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<eng::BoxCollider>()->SetSize({1000, 1, 1000});
        boxes.reserve(n);
        for (int i = 0; i < n; ++i) {
            eng::SceneObject box = engine.CreateObject("Box");
            box.SetPosition(GridPosition(i, n));
            box.AddComponent<eng::BoxCollider>();
            auto rb = box.AddComponent<eng::Rigidbody>();
            rb->SetAngularDrag(0);
            boxes.push_back(rb);
        }
        engine.physics().bodyCount();  // builds the bodies outside the timed steps
    }
    void Step() { engine.RunFrame(); }
    double AsleepFraction() const {
        size_t asleep = 0;
        for (const auto& rb : boxes) asleep += rb->IsSleeping() ? 1 : 0;
        return boxes.empty() ? 0 : static_cast<double>(asleep) / static_cast<double>(boxes.size());
    }
    void Explode() {
        for (auto& rb : boxes) rb->AddExplosionForce(20, {0, -1, 0}, 0, 0, eng::ForceMode::Impulse);
    }
};

template <class Scene>
void Settle(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(n);
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) scene->Step();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["steps_per_s"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate);
}

template <class Scene>
void Explosion(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(n);
        for (int s = 0; s < kSteps; ++s) scene->Step();
        scene->Explode();
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) scene->Step();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["steps_per_s"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PhysicsSettle_Engine(benchmark::State& s) {
    Settle<EngineScene>(s);
}
void BM_PhysicsSettle_RawBullet(benchmark::State& s) {
    Settle<RawScene>(s);
}
void BM_PhysicsSettle_Objects(benchmark::State& s) {
    Settle<ObjectScene>(s);
}
void BM_PhysicsExplosion_Objects(benchmark::State& s) {
    Explosion<ObjectScene>(s);
}
void BM_PhysicsExplosion_Engine(benchmark::State& s) {
    Explosion<EngineScene>(s);
}
void BM_PhysicsExplosion_RawBullet(benchmark::State& s) {
    Explosion<RawScene>(s);
}

#define PHYSICS_SIZES Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3)
BENCHMARK(BM_PhysicsSettle_Engine)->PHYSICS_SIZES;
BENCHMARK(BM_PhysicsSettle_RawBullet)->PHYSICS_SIZES;
BENCHMARK(BM_PhysicsSettle_Objects)->PHYSICS_SIZES;
BENCHMARK(BM_PhysicsExplosion_Engine)->PHYSICS_SIZES;
BENCHMARK(BM_PhysicsExplosion_Objects)->PHYSICS_SIZES;
BENCHMARK(BM_PhysicsExplosion_RawBullet)->PHYSICS_SIZES;

template <class Scene>
double TimedStepMs(Scene& scene) {
    const auto t0 = std::chrono::steady_clock::now();
    scene.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The game's default quality with sleeping allowed: raw Bullet, the engine's world and scene objects
// stepped in turn, step by step, in one run, so that whatever else the machine does weighs on all three
// alike. Two phases of 4 s of game time each: the drop and settling, then the rest, where the engine
// puts still bodies to sleep one by one and raw Bullet only whole islands.
void BM_PhysicsGameQuality(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    constexpr int kPhaseSteps = 134;  // 4 s at 0.03 s
    double raw[2] = {}, world[2] = {}, objects[2] = {};
    double rawAsleep = 0, worldAsleep = 0, objectsAsleep = 0;
    int runs = 0;
    for (auto _ : state) {
        RawScene r(n, kGameQuality);
        EngineScene w(n, kGameQuality);
        ObjectScene o(n, kGameQuality);
        for (int phase = 0; phase < 2; ++phase)
            for (int s = 0; s < kPhaseSteps; ++s) {
                raw[phase] += TimedStepMs(r);
                world[phase] += TimedStepMs(w);
                objects[phase] += TimedStepMs(o);
            }
        rawAsleep += r.AsleepFraction();
        worldAsleep += w.AsleepFraction();
        objectsAsleep += o.AsleepFraction();
        ++runs;
    }
    const double steps = static_cast<double>(runs) * kPhaseSteps;
    const char* phases[2] = {"settle", "rest"};
    for (int p = 0; p < 2; ++p) {
        const std::string name = phases[p];
        state.counters[name + "_raw_ms"] = raw[p] / steps;
        state.counters[name + "_world_ms"] = world[p] / steps;
        state.counters[name + "_objects_ms"] = objects[p] / steps;
        state.counters[name + "_world_x_raw"] = world[p] / raw[p];
        state.counters[name + "_objects_x_raw"] = objects[p] / raw[p];
    }
    state.counters["raw_asleep"] = rawAsleep / runs;
    state.counters["world_asleep"] = worldAsleep / runs;
    state.counters["objects_asleep"] = objectsAsleep / runs;
}
BENCHMARK(BM_PhysicsGameQuality)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

size_t HeapInUse() {
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Heap of a scene with n bodies after one step minus that of the same scene with none, per body: the
// fixed cost of an empty world (Bullet's pools, an engine) is left out on both sides alike.
template <class Scene>
double HeapPerBody(int n) {
    size_t before = HeapInUse();
    size_t base = 0;
    {
        Scene empty(0);
        empty.Step();
        base = HeapInUse() - before;
    }
    before = HeapInUse();
    Scene scene(n);
    scene.Step();
    return static_cast<double>(HeapInUse() - before - base) / n;
}

// Heap per body of raw Bullet and of the engine's world, measured the same way, and the difference: what
// the world layer costs per box body on top of Bullet's own objects (and what it accounts for itself).
void BM_PhysicsMemoryPerBody(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double enginePerBody = 0, rawPerBody = 0, accounted = 0;
    for (auto _ : state) {
        rawPerBody = HeapPerBody<RawScene>(n);
        enginePerBody = HeapPerBody<EngineScene>(n);
        EngineScene eng(n);
        eng.Step();
        accounted = static_cast<double>(eng.world.MemoryStats().engineBytes) / n;
    }
    state.counters["raw_bytes_per_body"] = rawPerBody;
    state.counters["engine_bytes_per_body"] = enginePerBody;
    state.counters["overhead_bytes_per_body"] = enginePerBody - rawPerBody;
    state.counters["accounted_bytes_per_body"] = accounted;
}
BENCHMARK(BM_PhysicsMemoryPerBody)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap per scene object with a box collider and a rigid body after one frame, beyond raw Bullet's per
// body: objects, components, the physics system's records and the world layer together. The fixed
// cost of an engine and of an empty Bullet world (its pools) is left out on both sides.
void BM_PhysicsMemoryPerObject(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double objectPerBody = 0, rawPerBody = 0, worldPerBody = 0;
    for (auto _ : state) {
        rawPerBody = HeapPerBody<RawScene>(n);
        worldPerBody = HeapPerBody<EngineScene>(n);
        objectPerBody = HeapPerBody<ObjectScene>(n);
    }
    state.counters["raw_bytes_per_body"] = rawPerBody;
    state.counters["world_bytes_per_body"] = worldPerBody;
    state.counters["object_bytes_per_body"] = objectPerBody;
    state.counters["overhead_bytes_per_object"] = objectPerBody - rawPerBody;
}
BENCHMARK(BM_PhysicsMemoryPerObject)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
