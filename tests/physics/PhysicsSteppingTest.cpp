// World settings at run time: fixed step, gravity, solver iterations, sub-step accumulation, CCD.
#include "physics/PhysicsFixture.h"

namespace eng::phys::test {
namespace {

TEST_F(PhysicsTest, FixedStepAndGravityChangeAtRunTime) {
    BodyId body = MakeBox({0, 100, 0});
    world.SetGravity({0, -5, 0});
    world.SetFixedStep(0.01f);
    EXPECT_EQ(world.GetFixedStep(), 0.01f);
    SimulateResult r = world.Simulate(0.1f, 100);
    EXPECT_EQ(r.steps, 10);
    EXPECT_NEAR(world.GetVelocity(body).y, -0.5f, 1e-4f);

    // Sleep must clear the velocity of -0.5: the check for 0.5 further down counts from rest, as 5
    // * 0.1 = 0.5, and a leftover -0.5 would give 0.
    world.Sleep(body);
    world.SetGravity({0, 5, 0});  // wakes sleeping bodies
    EXPECT_FALSE(world.IsSleeping(body));
    world.SetFixedStep(0.02f);
    EXPECT_EQ(world.Simulate(0.1f, 100).steps, 5);
    EXPECT_NEAR(world.GetVelocity(body).y, 0.5f, 1e-4f);
    EXPECT_EQ(world.GetGravity(), Vector3(0, 5, 0));

    world.SetFixedStep(-1);  // rejected
    EXPECT_EQ(world.GetFixedStep(), 0.02f);
    world.SetSolverIterations(20);
    EXPECT_EQ(world.GetSolverIterations(), 20);
}

TEST_F(PhysicsTest, SimulateCapsSubStepsAndReportsAlpha) {
    world.SetFixedStep(0.02f);
    // One second would need 1.0 / 0.02 = 50 steps; the cap cuts that to 4.
    SimulateResult slow = world.Simulate(1.0f, 4);
    EXPECT_EQ(slow.steps, 4);
    EXPECT_LT(slow.alpha, 1.0f);
    // The dropped time does not snowball into the next frames.
    EXPECT_LE(world.Simulate(0.0f, 4).steps, 1);
    SimulateResult half = world.Simulate(0.01f, 4);
    EXPECT_LE(half.steps, 1);
    int count = 0;
    world.Simulate(0.1f, 10, [&] { ++count; });
    // 0.1 / 0.02 is 5 steps; 4 is accepted so that rounding of the accumulated time cannot fail
    // the test.
    EXPECT_GE(count, 4);
}

TEST_F(PhysicsTest, ContinuousModeStopsAFastThinBodyAtAThinWall) {
    world.SetGravity({});
    BodyDesc wall;
    wall.type = BodyType::Static;
    wall.position = {0, 0, 5};
    ColliderDesc panel;
    // The ball overlaps the panel for 0.2 + 0.1 = 0.3 units of travel, or 0.0015 s at 200 units/s,
    // so a longer step can jump from one side to the other without a contact.
    panel.shape = ShapeDesc::Box({5, 5, 0.05f});
    wall.colliders.push_back(panel);
    world.CreateBody(wall);
    auto shoot = [&](CollisionDetectionMode mode, float x) {
        BodyDesc d;
        d.position = {x, 0, 0};
        d.collisionDetection = mode;
        ColliderDesc c;
        c.shape = ShapeDesc::Sphere(0.1f);
        d.colliders.push_back(c);
        BodyId b = world.CreateBody(d);
        world.SetVelocity(b, {0, 0, 200});
        return b;
    };
    BodyId discrete = shoot(CollisionDetectionMode::Discrete, -2);
    // Both shots aim within the panel's half width of 5, and 4 apart so that they cannot touch
    // each other.
    BodyId continuous = shoot(CollisionDetectionMode::Continuous, 2);
    SimulateSeconds(0.2f);
    EXPECT_GT(world.GetPose(discrete).position.z, 6);    // tunnelled
    EXPECT_LT(world.GetPose(continuous).position.z, 5);  // stopped
}

}  // namespace
}  // namespace eng::phys::test
