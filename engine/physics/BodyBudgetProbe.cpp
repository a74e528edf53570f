#include "engine/physics/BodyBudgetProbe.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace eng::phys {

namespace {

// A 12 x 12 block of columns six cubes high: 864 bodies resting on each other and on their
// neighbours, about the contact pattern of a player's pile. Big enough that the per-step overhead of
// an almost empty world does not dominate, small enough to measure in a few tens of milliseconds.
constexpr int kSide = 12;
constexpr int kHeight = 6;
constexpr int kWarmSteps = 3;
constexpr int kTimedSteps = 10;
// Far more than any machine reaches; keeps a freak fast measurement from showing nonsense.
constexpr int kMostBodies = 100000;

}  // namespace

int MeasureBodyBudget(Vector3 gravity, float fixedStep, int solverIterations, float frameSeconds) {
    if (!(fixedStep > 0) || solverIterations < 1 || !(frameSeconds > 0)) return 0;
    PhysicsWorld world;
    world.SetGravity(gravity);
    world.SetFixedStep(fixedStep);
    world.SetSolverIterations(solverIterations);

    BodyDesc floor;
    floor.type = BodyType::Static;
    floor.position = {0, -0.5f, 0};
    ColliderDesc slab;
    slab.shape = ShapeDesc::Box({kSide * 2.0f, 0.5f, kSide * 2.0f});
    floor.colliders.push_back(slab);
    world.CreateBody(floor);

    BodyDesc cube;
    cube.colliders.push_back({});  // a unit box
    const float half = (kSide - 1) * 0.5f;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int z = 0; z < kSide; ++z) {
                cube.position = {(static_cast<float>(x) - half) * 1.01f,
                                 0.5f + static_cast<float>(y) * 1.001f,
                                 (static_cast<float>(z) - half) * 1.01f};
                world.CreateBody(cube);
            }

    for (int i = 0; i < kWarmSteps; ++i) world.Step();
    // The median timed step: one slow step (the machine busy elsewhere) does not sway it, and the
    // budget stays one the player's steps meet most of the time.
    std::array<double, kTimedSteps> seconds{};
    for (double& s : seconds) {
        const auto t0 = std::chrono::steady_clock::now();
        world.Step();
        s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    std::nth_element(seconds.begin(), seconds.begin() + kTimedSteps / 2, seconds.end());
    const double perBody = seconds[kTimedSteps / 2] / (kSide * kSide * kHeight);
    if (!(perBody > 0)) return kMostBodies;
    return static_cast<int>(std::min<double>(kMostBodies, std::floor(frameSeconds / perBody)));
}

}  // namespace eng::phys
