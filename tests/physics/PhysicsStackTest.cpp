// Resting stacks at the lowest quality level's coarse step (0.12 s, 5 solver iterations).
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsFixture.h"

namespace eng::phys::test {
namespace {

TEST_F(PhysicsTest, AFiveByFiveStackStandsAtACoarseStepWithFewIterations) {
    world.SetGravity({0, -9.81f, 0});
    world.SetFixedStep(0.12f);
    world.SetSolverIterations(5);
    MakeFloor();
    // The sandbox's 5x5 block: three 5x5 layers of unit cubes with a 4x4 cap.
    std::vector<std::pair<BodyId, Vector3>> boxes;
    auto layer = [&](int size, float y) {
        float half = static_cast<float>(size - 1) * 0.5f;
        for (int x = 0; x < size; ++x)
            for (int z = 0; z < size; ++z) {
                Vector3 at{static_cast<float>(x) - half, y, static_cast<float>(z) - half};
                boxes.push_back({MakeBox(at, 1 + boxes.size()), at});
            }
    };
    for (int y = 0; y < 3; ++y) layer(5, 0.5f + static_cast<float>(y));
    layer(4, 3.5f);
    SimulateSeconds(10);
    float worst = 0;
    for (auto& [id, start] : boxes)
        worst = std::max(worst, Vector3::Distance(world.GetPose(id).position, start));
    EXPECT_LT(worst, 1.0f)
        << "the block settles in place instead of spreading (a collapse throws cubes ~6 units)";
}

}  // namespace
}  // namespace eng::phys::test
