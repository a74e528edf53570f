// Sleeping body by body: heaps fall asleep although a few bodies in them keep jittering, and whatever
// could move a sleeping body (a blast, a hit, a push, a lost support) wakes it exactly.
#include <algorithm>

#include "tests/physics/PhysicsFixture.h"

namespace eng::phys::test {
namespace {

// The game's default physics: 0.03 s steps, 30 solver iterations, strong gravity.
class SleepingTest : public PhysicsTest {
  protected:
    SleepingTest() {
        world.SetFixedStep(0.03f);
        world.SetSolverIterations(30);
        world.SetGravity({0, -100, 0});
        floor = MakeFloor();
    }
    BodyId floor;

    /// A jumbled heap of cubes: columns on a square footprint, each cube turned and shifted a little.
    std::vector<BodyId> MakeHeap(int side, int layers) {
        std::vector<BodyId> heap;
        uint32_t seed = 7;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) - 0.5f;
        };
        for (int y = 0; y < layers; ++y)
            for (int x = 0; x < side; ++x)
                for (int z = 0; z < side; ++z) {
                    BodyId b = MakeBox({1.1f * (x - side / 2) + 0.3f * next(), 0.6f + 1.15f * y,
                                        1.1f * (z - side / 2) + 0.3f * next()},
                                       static_cast<uint64_t>(heap.size() + 1));
                    world.SetPose(b, {world.GetPose(b).position, Quaternion::Euler(0, 35 * next(), 0)});
                    heap.push_back(b);
                }
        return heap;
    }

    double AsleepFraction(const std::vector<BodyId>& bodies) const {
        auto n = std::count_if(bodies.begin(), bodies.end(), [&](BodyId b) { return world.IsSleeping(b); });
        return static_cast<double>(n) / static_cast<double>(bodies.size());
    }

    /// Steps until at least `fraction` of the bodies sleep; the game seconds it took, or -1.
    float SecondsUntilAsleep(const std::vector<BodyId>& bodies, double fraction, float limit) {
        for (float t = 0; t < limit; t += world.GetFixedStep()) {
            world.Step();
            if (AsleepFraction(bodies) >= fraction) return t;
        }
        return -1;
    }
};

TEST_F(SleepingTest, AJumbledHeapFallsAsleepAndStaysWhereItLies) {
    std::vector<BodyId> heap = MakeHeap(8, 5);
    float t = SecondsUntilAsleep(heap, 0.95, 20);
    ASSERT_GE(t, 0) << "asleep: " << AsleepFraction(heap);
    // The last few settle a moment longer (and may nudge a sleeping neighbour awake, as they should);
    // once all but a handful sleep, nothing creeps any more.
    ASSERT_GE(SecondsUntilAsleep(heap, 0.99, 10), 0) << "asleep: " << AsleepFraction(heap);
    std::vector<Vector3> rest;
    for (BodyId b : heap) rest.push_back(world.GetPose(b).position);
    SimulateSeconds(2);
    EXPECT_GE(AsleepFraction(heap), 0.95);
    float drift = 0;
    for (size_t i = 0; i < heap.size(); ++i)
        if (world.IsSleeping(heap[i]))
            drift = std::max(drift, (world.GetPose(heap[i]).position - rest[i]).Magnitude());
    EXPECT_LT(drift, 0.02f);
    // A sleeping body is drawn exactly where it lies.
    for (BodyId b : heap)
        if (world.IsSleeping(b)) {
            EXPECT_LT((world.GetInterpolatedPose(b, 0.5f).position - world.GetPose(b).position).Magnitude(),
                      1e-5f);
            break;
        }
}

TEST_F(SleepingTest, ABlastWakesTheHeapAndGravityActsAgain) {
    std::vector<BodyId> heap = MakeHeap(6, 4);
    ASSERT_GE(SecondsUntilAsleep(heap, 0.95, 20), 0);
    BodyId top = *std::max_element(heap.begin(), heap.end(), [&](BodyId a, BodyId b) {
        return world.GetPose(a).position.y < world.GetPose(b).position.y;
    });
    for (BodyId b : heap) world.AddExplosionForce(b, 40, {0, 0, 0}, 30, 0, ForceMode::VelocityChange);
    EXPECT_FALSE(world.IsSleeping(top));
    EXPECT_GT(world.GetVelocity(top).Magnitude(), 5);
    world.Step();
    // Woken bodies have their mass back: one step of gravity is felt.
    Vector3 v0 = world.GetVelocity(top);
    world.Step();
    EXPECT_LT(world.GetVelocity(top).y, v0.y - 1.0f);
}

TEST_F(SleepingTest, RemovingTheSupportDropsWhatRestedOnIt) {
    BodyId bottom = MakeBox({0, 0.5f, 0}, 1);
    BodyId middle = MakeBox({0, 1.5f, 0}, 2);
    BodyId top = MakeBox({0, 2.5f, 0}, 3);
    std::vector<BodyId> stack{bottom, middle, top};
    ASSERT_GE(SecondsUntilAsleep(stack, 1.0, 10), 0);
    float before = world.GetPose(top).position.y;
    world.DestroyBody(bottom);
    SimulateSeconds(1);
    EXPECT_LT(world.GetPose(top).position.y, before - 0.8f);
    EXPECT_LT(world.GetPose(middle).position.y, 1.0f);
}

TEST_F(SleepingTest, SomethingMovingWakesWhatItHits) {
    BodyId a = MakeBox({0, 0.5f, 0}, 1);
    BodyId b = MakeBox({1.02f, 0.5f, 0}, 2);
    std::vector<BodyId> pair{a, b};
    ASSERT_GE(SecondsUntilAsleep(pair, 1.0, 10), 0);
    // A cube sliding into the sleeping pair pushes it along instead of meeting a wall.
    BodyId slider = MakeBox({-1.4f, 0.5f, 0}, 3);
    world.SetVelocity(slider, {15, 0, 0});
    SimulateSeconds(0.5f);
    EXPECT_GT(world.GetPose(b).position.x, 1.2f) << world.GetPose(slider).position.x << " "
                                                 << world.GetPose(a).position.x << " " << world.IsSleeping(a);
}

TEST_F(SleepingTest, ABodyHungFromAKinematicBodyWakesAndStaysAwakeWhileHeld) {
    BodyId cube = MakeBox({0, 0.5f, 0}, 1);
    ASSERT_GE(SecondsUntilAsleep({cube}, 1.0, 10), 0);
    // A still hand grabs the sleeping cube at its top and holds it: the spring wakes it, and it hangs
    // still for longer than the sleep time without being put to rest.
    BodyId hand = MakeBox({0, 1, 0}, 2, 1, BodyType::Kinematic, 0, {0.05f, 0.05f, 0.05f}, true);
    SpringDesc s;
    s.bodyA = hand;
    s.bodyB = cube;
    s.anchorB = {0, 0.5f, 0};
    s.spring = 400;
    s.damper = 20;
    world.CreateSpring(s);
    world.MoveKinematic(hand, {{0, 4, 0}, {}});
    bool everAsleep = false;
    for (int i = 0; i < 200; ++i) {
        world.Step();
        everAsleep = everAsleep || world.IsSleeping(cube);
    }
    EXPECT_FALSE(everAsleep);
    EXPECT_GT(world.GetPose(cube).position.y, 2) << "lifted after the hand";
}

TEST_F(SleepingTest, ADominoRowFallsAllTheWayAfterSleeping) {
    std::vector<BodyId> row;
    for (int i = 0; i < 8; ++i)
        row.push_back(MakeBox({1.2f * i, 1.0f, 0}, static_cast<uint64_t>(i + 1), 1, BodyType::Dynamic, 0,
                              {0.1f, 1.0f, 0.5f}));
    ASSERT_GE(SecondsUntilAsleep(row, 1.0, 10), 0);
    world.AddForceAtPosition(row.front(), {3, 0, 0}, {0, 1.9f, 0}, ForceMode::Impulse);
    SimulateSeconds(4);
    // Every domino ends up lying down: its centre is well below its standing height.
    for (BodyId d : row) EXPECT_LT(world.GetPose(d).position.y, 0.6f);
}

TEST_F(SleepingTest, SlowMotionIsNotFrozen) {
    // A sphere rolling at 1.5 units/s (above the still threshold) keeps rolling for several seconds.
    BodyDesc d;
    d.position = {0, 0.5f, 0};
    ColliderDesc c;
    c.shape = ShapeDesc::Sphere(0.5f);
    d.colliders.push_back(c);
    BodyId ball = world.CreateBody(d);
    world.SetVelocity(ball, {1.5f, 0, 0});
    world.SetAngularVelocity(ball, {0, 0, -3});
    SimulateSeconds(3);
    EXPECT_FALSE(world.IsSleeping(ball));
    EXPECT_GT(world.GetPose(ball).position.x, 3);
}

TEST_F(SleepingTest, ContactsAreCollectedOnlyForReportingBodies) {
    BodyId quiet = MakeBox({0, 0.5f, 0}, 1);
    BodyId loud = MakeBox({3, 0.5f, 0}, 2);
    // Bodies report by default; with neither the floor nor the quiet box reporting, only the loud box's
    // contact with the floor is collected.
    world.SetReportsContacts(quiet, false);
    world.SetReportsContacts(floor, false);
    EXPECT_TRUE(world.GetReportsContacts(loud));
    SimulateSeconds(0.2f);
    EXPECT_TRUE(events.Contact(1, 1000).empty());
    EXPECT_FALSE(events.Contact(2, 1000).empty());
    EXPECT_FALSE(world.GetReportsContacts(quiet));
}

}  // namespace
}  // namespace eng::phys::test
