// Contact and trigger events: exactly once per step per pair, begin -> stay... -> end.
#include "physics/PhysicsFixture.h"

namespace eng::phys::test {
namespace {

TEST_F(PhysicsTest, ContactBeginStayEndArriveOnceEachInOrder) {
    MakeFloor();
    BodyId box = MakeBox({0, 1.5f, 0}, 7);
    // A bounce would end the contact and begin it again, and WellOrdered rejects a second Begin.
    world.SetRestitution(box, 0);
    SimulateSeconds(1.5f);
    // The recorder stores contact pairs with the lower user value first, so the box's 7 comes
    // before the floor's 1000.
    const EventRecorder::Key pair{7, 1000};
    // The count is checked before indexing, because operator[] on the map would insert an empty
    // list for a missing pair.
    ASSERT_EQ(events.contacts.count(pair), 1u);
    EXPECT_TRUE(WellOrdered(events.contacts[pair], false));
    EXPECT_GT(events.contacts[pair].size(), 10u);

    // While resting, every stay event carries its points on the floor's surface.
    bool sawPoints = false;
    for (const ContactEvent& e : world.ContactEvents()) {
        ASSERT_EQ(e.phase, ContactPhase::Stay);
        ASSERT_GT(e.pointCount, 0u);
        const ContactPoint& p = world.ContactPoints()[e.firstPoint];
        EXPECT_NEAR(p.point.y, 0, 0.05f);
        sawPoints = true;
    }
    EXPECT_TRUE(sawPoints);

    world.SetUseGravity(box, false);
    // With gravity off the box hovers at y = 5, so the contact has to close with one End and
    // cannot start again.
    world.SetPose(box, {{0, 5, 0}, {}});
    SimulateSeconds(0.2f);
    EXPECT_TRUE(WellOrdered(events.contacts[pair], true));
    EXPECT_FALSE(events.duplicateInOneStep);
}

TEST_F(PhysicsTest, BeginCarriesTheImpact) {
    MakeFloor();
    BodyId box = MakeBox({0, 3, 0}, 7);
    ContactEvent begin{};
    bool found = false;
    // The world is stepped by hand to stop at the step that reports the Begin. The fall of 2.5
    // units takes about 0.7 s, or 36 steps, well within the 100.
    for (int i = 0; i < 100 && !found; ++i) {
        world.Step();
        for (const ContactEvent& e : world.ContactEvents())
            if (e.phase == ContactPhase::Begin) begin = e, found = true;
    }
    ASSERT_TRUE(found);
    // A has the lower collider index: the floor was created first.
    EXPECT_EQ(begin.colliderUserA, 1000u);
    EXPECT_EQ(begin.bodyB, box);
    EXPECT_NEAR(begin.normal.y, -1, 1e-3f);     // from the box (B) toward the floor (A)
    // The value is the floor's velocity minus the box's: 0 - (-7) = 7, with 7 from sqrt(2 * 9.81 *
    // 2.5).
    EXPECT_GT(begin.relativeVelocity.y, 5.0f);  // the floor is approached from above at about 7 m/s
    EXPECT_LT(begin.impulse.y, 0);              // on A (the floor), pushed down
}

TEST_F(PhysicsTest, TriggerEnterAndExitWhileBodiesPassThrough) {
    BodyDesc zone;
    zone.type = BodyType::Static;
    zone.position = {0, 0, 0};
    ColliderDesc volume;
    volume.shape = ShapeDesc::Box({2, 1, 2});
    volume.isTrigger = true;
    volume.userValue = 50;
    zone.colliders.push_back(volume);
    world.CreateBody(zone);
    BodyDesc ball;
    ball.position = {0, 3, 0};
    ColliderDesc sphere;
    sphere.shape = ShapeDesc::Sphere(0.25f);
    sphere.userValue = 60;
    ball.colliders.push_back(sphere);
    BodyId b = world.CreateBody(ball);
    SimulateSeconds(2);
    EXPECT_LT(world.GetPose(b).position.y, -3.0f);  // fell through: triggers never collide
    // Trigger pairs are not sorted by value: the trigger's user value is first and the other
    // collider's second.
    const EventRecorder::Key pair{50, 60};
    ASSERT_EQ(events.triggers.count(pair), 1u);
    EXPECT_TRUE(WellOrdered(events.triggers[pair], true));
    // At least one Stay is required between the enter and the exit.
    EXPECT_GE(events.triggers[pair].size(), 3u);
    EXPECT_TRUE(events.contacts.empty());
    EXPECT_FALSE(events.duplicateInOneStep);
}

TEST_F(PhysicsTest, TriggerOnAMovingBodyFollowsIt) {
    MakeBox({5, 0, 0}, 2, 1, BodyType::Static);  // something to sense
    BodyDesc probe;
    probe.type = BodyType::Kinematic;
    ColliderDesc sensor;
    sensor.shape = ShapeDesc::Sphere(0.5f);
    sensor.isTrigger = true;
    sensor.userValue = 70;
    probe.colliders.push_back(sensor);
    BodyId p = world.CreateBody(probe);
    // The sensor moves 0.2 per step from x = 0 to 9.8. It overlaps the box, which spans 4.5 to
    // 5.5, while its centre is between about 4 and 6, so it both enters and leaves within the
    // loop.
    for (int i = 0; i < 50; ++i) {
        world.MoveKinematic(p, {{0.2f * static_cast<float>(i), 0, 0}, {}});
        world.Step();
        events.Record(world);
    }
    EXPECT_TRUE(WellOrdered(events.Trigger(70, 2), true));
    // The query at the final position finds the sensor, so overlap queries report triggers and
    // follow the moved body.
    auto sensed = world.OverlapSphere({9.8f, 0, 0}, 0.1f);
    ASSERT_EQ(sensed.size(), 1u);
    EXPECT_EQ(sensed[0].colliderUserValue, 70u);
}

TEST_F(PhysicsTest, RemovingABodyEndsItsEventsSilently) {
    MakeFloor();
    BodyId a = MakeBox({0, 0.5f, 0}, 7);
    BodyId b = MakeBox({3, 0.5f, 0}, 8);
    SimulateSeconds(0.3f);
    ASSERT_EQ(events.Contact(7, 1000).back(), ContactPhase::Stay);
    // Both ways of removal are covered: one box goes with its whole body, the other loses only its
    // collider.
    world.DestroyBody(a);
    world.RemoveCollider(world.GetColliders(b)[0]);
    SimulateSeconds(0.3f);
    EXPECT_EQ(events.Contact(7, 1000).back(), ContactPhase::Stay);  // no End after removal
    EXPECT_EQ(events.Contact(8, 1000).back(), ContactPhase::Stay);
    // Events left after the removals must not name a dead collider, since a listener would look it
    // up.
    for (const ContactEvent& e : world.ContactEvents()) {
        EXPECT_TRUE(world.IsValid(e.colliderA));
        EXPECT_TRUE(world.IsValid(e.colliderB));
    }
}

}  // namespace
}  // namespace eng::phys::test
