// Force modes, explosions, springs.
#include "physics/PhysicsFixture.h"

namespace eng::phys::test {
namespace {

struct ForceCase {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step of a 10-unit push on a 2 kg body
};

TEST_F(PhysicsTest, ForceModesGiveTheExpectedVelocityChange) {
    // For a push of 10 on 2 kg over 0.02 s, Force gives 10 * 0.02 / 2 = 0.1 and Acceleration,
    // which ignores mass, 0.2. Impulse ignores the step length and gives 5, and VelocityChange
    // ignores both and gives 10.
    const ForceCase cases[] = {
        {ForceMode::Force, 10 * 0.02f / 2},
        {ForceMode::Acceleration, 10 * 0.02f},
        {ForceMode::Impulse, 10 / 2.0f},
        {ForceMode::VelocityChange, 10},
    };
    world.SetGravity({});
    for (const ForceCase& c : cases) {
        BodyId body = MakeBox({0, 0, 0}, 1, 2);
        world.AddForce(body, {10, 0, 0}, c.mode);
        world.Step(0.02f);
        EXPECT_NEAR(world.GetVelocity(body).x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // Continuous forces last one step only.
        world.Step(0.02f);
        // A Force push that was kept would read 0.2 here instead of 0.1.
        EXPECT_NEAR(world.GetVelocity(body).x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // The next case creates its body at the same place, so this one has to go first or the two
        // would overlap and push each other.
        world.DestroyBody(body);
    }
}

TEST_F(PhysicsTest, RelativeForceAndTorqueUseTheBodyFrame) {
    world.SetGravity({});
    BodyDesc d;
    d.rotation = Quaternion::Euler(0, 90, 0);  // local +Z is world +X
    d.angularDrag = 0;
    d.colliders.push_back({});
    BodyId body = world.CreateBody(d);
    world.AddRelativeForce(body, {0, 0, 3}, ForceMode::VelocityChange);
    // No step is needed before reading: a VelocityChange push shows in the velocity at once.
    EXPECT_NEAR(world.GetVelocity(body).x, 3, 1e-4f);
    EXPECT_NEAR(world.GetVelocity(body).z, 0, 1e-4f);
    world.AddRelativeTorque(body, {0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(world.GetAngularVelocity(body).x, 2, 1e-4f);
}

TEST_F(PhysicsTest, ExplosionPushesNearbyBodiesAwayAndLeavesFarOnes) {
    world.SetGravity({});
    BodyId nearRight = MakeBox({2, 0, 0}, 1);
    BodyId nearLeft = MakeBox({-1, 0, 0}, 2);
    BodyId far = MakeBox({20, 0, 0}, 3);
    for (BodyId b : {nearRight, nearLeft, far}) {
        // The bodies are put to sleep first, so that being awake afterwards shows that the blast
        // reached them.
        world.Sleep(b);
        world.AddExplosionForce(b, 10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    }
    // The push falls off linearly with the distance to the body's centre: at 2 of 5 units, 60 % of
    // 10 is left, so 6, and at 1 unit 8. The mass of 1 makes impulse and velocity equal.
    EXPECT_NEAR(world.GetVelocity(nearRight).x, 10 * (1 - 2.0f / 5), 1e-4f);
    EXPECT_NEAR(world.GetVelocity(nearLeft).x, -10 * (1 - 1.0f / 5), 1e-4f);
    EXPECT_FALSE(world.IsSleeping(nearRight));
    EXPECT_EQ(world.GetVelocity(far), Vector3{});
    EXPECT_TRUE(world.IsSleeping(far));

    // The upwards modifier lifts the push; a body on the centre goes straight up.
    BodyId lifted = MakeBox({0, 0, 3}, 4);
    // The modifier lowers the blast's origin by 3, so the push runs from (0, -3, 0) to (0, 0, 3).
    // Its direction has equal Y and Z parts, about 7.07 each for a strength of 10.
    world.AddExplosionForce(lifted, 10, {0, 0, 0}, 0, 3, ForceMode::VelocityChange);
    Vector3 v = world.GetVelocity(lifted);
    EXPECT_NEAR(v.y, v.z, 1e-4f);
    EXPECT_NEAR(v.Magnitude(), 10, 1e-3f);  // radius 0: no falloff
    BodyId centred = MakeBox({0, -6, 0}, 5);
    world.AddExplosionForce(centred, 4, {0, -6, 0}, 5, 0, ForceMode::VelocityChange);
    EXPECT_NEAR(world.GetVelocity(centred).y, 4, 1e-4f);
}

TEST_F(PhysicsTest, SpringHoldsABodyAtItsStretchAndBreaks) {
    BodyDesc d;
    d.position = {0, -1, 0};
    d.mass = 2;
    d.drag = 1;
    d.colliders.push_back({});
    BodyId body = world.CreateBody(d);
    SpringDesc s;
    s.bodyA = body;
    // The anchor is the top of the body, at y = -0.5 in the world. The spring therefore starts
    // exactly at its maxDistance of 0.5, without stretch.
    s.anchorA = {0, 0.5f, 0};
    s.anchorB = {0, 0, 0};  // world point
    s.spring = 200;
    s.damper = 5;
    s.maxDistance = 0.5f;
    SpringId spring = world.CreateSpring(s);
    ASSERT_TRUE(world.IsValid(spring));
    SimulateSeconds(5);
    // Stretch beyond maxDistance balances the weight: 2 kg * 9.81 / 200.
    EXPECT_NEAR(world.GetSpringLength(spring), 0.5f + 2 * 9.81f / 200, 0.01f);
    world.DestroySpring(spring);
    EXPECT_FALSE(world.IsValid(spring));

    // The weight is 2 * 9.81, about 19.6, so the spring must break before it can carry the body.
    // The rest of the description is reused unchanged.
    s.breakForce = 10;  // weaker than the weight
    SpringId weak = world.CreateSpring(s);
    bool broke = false;
    for (int i = 0; i < 100 && !broke; ++i) {
        world.Step();
        // Break events are read after each step, and the loop stops at the first one.
        broke = !world.SpringBreakEvents().empty();
    }
    EXPECT_TRUE(broke);
    EXPECT_FALSE(world.IsValid(weak));
}

TEST_F(PhysicsTest, DragSlowsAndGravityCanBeSwitchedOffPerBody) {
    world.SetGravity({});
    BodyId fast = MakeBox({0, 0, 0}, 1);
    // The second body is 5 units higher, so the two move side by side without touching.
    BodyId dragged = MakeBox({0, 5, 0}, 2);
    world.SetDrag(dragged, 2);
    for (BodyId b : {fast, dragged}) world.SetVelocity(b, {4, 0, 0});
    SimulateSeconds(1);
    EXPECT_NEAR(world.GetVelocity(fast).x, 4, 1e-4f);
    // Each step divides the speed by 1 + 2 * 0.02 = 1.04. After the 50 steps of one second, 4 has
    // dropped to about 0.56.
    EXPECT_NEAR(world.GetVelocity(dragged).x, 4 * std::pow(1 / (1 + 2 * 0.02f), 50), 0.01f);

    world.SetGravity({0, -9.81f, 0});
    // Only one body opts out, so the same run shows world gravity pulling the other down while
    // this one keeps its height.
    world.SetUseGravity(fast, false);
    SimulateSeconds(0.5f);
    EXPECT_NEAR(world.GetVelocity(fast).y, 0, 1e-5f);
    EXPECT_LT(world.GetVelocity(dragged).y, -1);
}

}  // namespace
}  // namespace eng::phys::test
