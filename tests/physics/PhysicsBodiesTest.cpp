// Bodies, compound colliders, handles, kinematic motion and interpolation.
#include <cstring>

#include "physics/PhysicsFixture.h"

namespace eng::phys::test {
namespace {

// A free fall from 3 to 0.5 takes about 0.7 s, so the 4 s run leaves over 3 s for the impact to
// die down. The floor's top is at y = 0, so the centre must rest one half extent above it.
TEST_F(PhysicsTest, UnitBoxSettlesOnFloorAtHalfHeight) {
    MakeFloor();
    BodyId box = MakeBox({0, 3, 0});
    SimulateSeconds(4);
    Pose p = world.GetPose(box);
    EXPECT_NEAR(p.position.y, 0.5f, 0.02f);
    EXPECT_NEAR(p.position.x, 0, 1e-3f);
    EXPECT_LT(world.GetVelocity(box).Magnitude(), 0.05f);
}

TEST_F(PhysicsTest, CompoundChildReportsItsBodyAndIsFoundByOverlap) {
    BodyDesc d;
    d.position = {10, 5, 0};
    d.useGravity = false;
    d.userValue = 77;
    ColliderDesc core;
    core.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
    core.userValue = 11;
    ColliderDesc arm;
    arm.shape = ShapeDesc::Sphere(0.5f);
    arm.localPosition = {2, 0, 0};
    arm.userValue = 22;
    d.colliders = {core, arm};
    BodyId body = world.CreateBody(d);
    auto span = world.GetColliders(body);
    // The ids are copied out of the span because colliders[1] is still used after AddCollider has
    // changed the body's list.
    std::vector<ColliderId> colliders(span.begin(), span.end());
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(world.GetBody(colliders[1]), body);
    EXPECT_EQ(world.GetColliderUserValue(colliders[1]), 22u);

    // The body frame stays where it was placed although the centre of mass moved toward the arm.
    EXPECT_NEAR(world.GetPose(body).position.x, 10, 1e-5f);
    // The arm sits 2 units from the core, so an offset above 0.2 asks that it carry more than a
    // tenth of the mass.
    EXPECT_GT(world.GetCenterOfMass(body).x, 10.2f);

    // The query is centred on the arm, which spans x 11.5 to 12.5. The core ends at x = 10.5, so
    // exactly one collider may answer.
    auto hits = world.OverlapSphere({12, 5, 0}, 0.1f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].colliderUserValue, 22u);
    EXPECT_EQ(hits[0].body, body);
    EXPECT_EQ(hits[0].bodyUserValue, 77u);

    // A collider added later is part of the body; removing one drops it from queries.
    ColliderDesc extra;
    extra.shape = ShapeDesc::Capsule(0.25f, 1.0f);
    extra.localPosition = {0, 0, 3};
    extra.userValue = 33;
    ColliderId added = world.AddCollider(body, extra);
    ASSERT_TRUE(world.IsValid(added));
    // The ray runs down -Z from z = 6, so it meets the new capsule around z = 3 before the core,
    // whose near face is at z = 0.5.
    auto ray = world.Raycast({10, 5, 6}, {0, 0, -1});
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->colliderUserValue, 33u);
    EXPECT_EQ(ray->body, body);
    world.RemoveCollider(colliders[1]);
    EXPECT_TRUE(world.OverlapSphere({12, 5, 0}, 0.1f).empty());
    // The core and the capsule remain. Removing the arm shifts the centre of mass again, and the
    // frame must still not move.
    EXPECT_EQ(world.GetColliders(body).size(), 2u);
    EXPECT_NEAR(world.GetPose(body).position.x, 10, 1e-5f);
}

TEST_F(PhysicsTest, OffCentreCompoundTurnsWhenPushedAtItsFrameOrigin) {
    // Inertia and centre of mass follow the children: a push at the frame origin of a lopsided body
    // (away from its centre of mass) makes it spin, a push at the centre of mass does not.
    BodyDesc d;
    d.useGravity = false;
    ColliderDesc a, b;
    a.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
    b.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
    b.localPosition = {3, 0, 0};
    d.colliders = {a, b};
    BodyId body = world.CreateBody(d);
    // This push must come first, while the body has no spin. It gives linear velocity only, so the
    // spin read after the second push comes from that push alone.
    world.AddForceAtPosition(body, {0, 0, 1}, world.GetCenterOfMass(body), ForceMode::Impulse);
    EXPECT_LT(world.GetAngularVelocity(body).Magnitude(), 1e-5f);
    // Two equal boxes at x = 0 and x = 3 balance at x = 1.5, so a push at the frame origin acts on
    // a lever arm of 1.5.
    world.AddForceAtPosition(body, {0, 0, 1}, world.GetPose(body).position, ForceMode::Impulse);
    EXPECT_GT(world.GetAngularVelocity(body).Magnitude(), 0.1f);
}

TEST_F(PhysicsTest, DestroyedBodiesAreSkippedAndStaleIdsReadInvalid) {
    MakeFloor();
    BodyId box = MakeBox({0, 0.5f, 0}, 5);
    // The collider id is taken while the box is alive, so that it can be tested as a stale handle
    // once its body is destroyed.
    ColliderId collider = world.GetColliders(box)[0];
    SimulateSeconds(0.2f);
    ASSERT_TRUE(world.Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_EQ(world.Raycast({0, 5, 0}, {0, -1, 0})->body, box);

    world.DestroyBody(box);
    EXPECT_FALSE(world.IsValid(box));
    EXPECT_FALSE(world.IsValid(collider));
    EXPECT_EQ(world.BodyCount(), 1u);
    auto hit = world.Raycast({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->colliderUserValue, 1000u);  // the floor, not the destroyed box
    // The sphere lies inside the space the box filled and ends at y = 0.1, clear of the floor. Any
    // hit with user value 5 would be a leftover of the destroyed box.
    for (const OverlapHit& o : world.OverlapSphere({0, 0.5f, 0}, 0.4f)) EXPECT_NE(o.colliderUserValue, 5u);

    // Every call on the stale id is a harmless no-op with a safe answer.
    world.SetPose(box, {{1, 1, 1}, {}});
    world.AddForce(box, {1, 0, 0});
    world.AddExplosionForce(box, 10, {}, 5);
    world.DestroyBody(box);
    world.RemoveCollider(collider);
    EXPECT_EQ(world.GetPose(box).position, Vector3{});
    EXPECT_EQ(world.GetMass(box), 0.0f);
    EXPECT_EQ(world.GetUserValue(box), 0u);
    EXPECT_TRUE(world.GetBody(collider).IsNone());
    EXPECT_TRUE(world.GetColliders(box).empty());

    // The slot is reused under a new generation; the old id stays invalid.
    BodyId next = MakeBox({5, 0.5f, 0}, 6);
    // The same index with a different validity shows that the generation, not the slot number,
    // tells the two bodies apart.
    EXPECT_EQ(next.index, box.index);
    EXPECT_FALSE(world.IsValid(box));
    EXPECT_TRUE(world.IsValid(next));
    SimulateSeconds(0.2f);
}

TEST_F(PhysicsTest, KinematicBodyPushesDynamicBody) {
    MakeFloor();
    // The pusher's underside is at y = 0.1, so it clears the floor and touches only the box. Its
    // front face starts at x = -2.5 and reaches the box's back face at -0.5 halfway through the
    // 100 steps.
    BodyId pusher = MakeBox({-3, 0.6f, 0}, 2, 1, BodyType::Kinematic, 0, {0.5f, 0.5f, 1.5f});
    BodyId box = MakeBox({0, 0.5f, 0}, 3);
    SimulateSeconds(0.5f);
    for (int i = 0; i < 100; ++i) {
        // Each target is built on the pose reached by the last step, so ending at -3 + 100 * 0.04
        // = 1 also shows that every move arrived in full.
        Pose p = world.GetPose(pusher);
        p.position.x += 0.04f;  // 2 m/s
        world.MoveKinematic(pusher, p);
        world.Step();
    }
    EXPECT_NEAR(world.GetPose(pusher).position.x, 1.0f, 1e-3f);
    // The front face ends at x = 1.5, so a box of half extent 0.5 that was pushed along has its
    // centre near 2 or beyond.
    EXPECT_GT(world.GetPose(box).position.x, 1.6f);              // ahead of the pusher's front face
    EXPECT_NEAR(world.GetPose(pusher).position.y, 0.6f, 1e-4f);  // never pushed back
}

// There is no floor here, so height alone tells whether gravity acts. Half a second of free fall
// is about 1.2 units, which takes the box from 10 to below 9 once it is dynamic again.
TEST_F(PhysicsTest, KinematicSwitchAtRunTime) {
    BodyId box = MakeBox({0, 10, 0});
    world.SetKinematic(box, true);
    SimulateSeconds(0.5f);
    EXPECT_NEAR(world.GetPose(box).position.y, 10, 1e-5f);
    world.SetKinematic(box, false);
    SimulateSeconds(0.5f);
    EXPECT_LT(world.GetPose(box).position.y, 9.0f);
}

TEST_F(PhysicsTest, InterpolationBlendsPreviousAndCurrentStep) {
    BodyDesc d;
    d.useGravity = false;
    d.colliders.push_back({});
    BodyId body = world.CreateBody(d);
    world.SetVelocity(body, {1, 0, 0});
    world.Step(0.1f);
    // Factor 0 gives the pose before the last step and factor 1 the pose after it. One step of 0.1
    // s at 1 m/s moves the body 0.1, so halfway is 0.05.
    EXPECT_NEAR(world.GetInterpolatedPose(body, 0).position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(world.GetInterpolatedPose(body, 0.5f).position.x, 0.05f, 1e-5f);
    EXPECT_NEAR(world.GetInterpolatedPose(body, 1).position.x, 0.1f, 1e-5f);
    // A teleport leaves nothing to blend.
    world.SetPose(body, {{5, 0, 0}, {}});
    // Factor 0 would still read 0.1 or less if SetPose changed only the current pose and kept the
    // previous one.
    EXPECT_NEAR(world.GetInterpolatedPose(body, 0).position.x, 5.0f, 1e-5f);
}

TEST_F(PhysicsTest, FrozenAxesStayPut) {
    BodyDesc d;
    // Y is left free on purpose: the fall under gravity proves that the body is simulated, so the
    // still X and rotation come from the constraints and not from a sleeping or static body.
    d.constraints = kFreezePositionX | kFreezeRotation;
    d.colliders.push_back({});
    BodyId body = world.CreateBody(d);
    world.AddForce(body, {5, 0, 0}, ForceMode::VelocityChange);
    world.AddTorque(body, {0, 5, 0}, ForceMode::VelocityChange);
    SimulateSeconds(0.5f);
    EXPECT_EQ(world.GetPose(body).position.x, 0.0f);
    EXPECT_LT(world.GetPose(body).position.y, -0.5f);
    EXPECT_LT(Quaternion::Angle(world.GetPose(body).rotation, {}), 1e-3f);
}

TEST_F(PhysicsTest, TwoIdenticalWorldsStayBitIdentical) {
    // Both worlds get the same bodies in the same order, since creation order may affect how
    // contacts are solved.
    auto build = [](PhysicsWorld& w) {
        BodyDesc floor;
        floor.type = BodyType::Static;
        floor.position = {0, -0.5f, 0};
        ColliderDesc slab;
        slab.shape = ShapeDesc::Box({20, 0.5f, 20});
        floor.colliders.push_back(slab);
        w.CreateBody(floor);
        std::vector<BodyId> ids;
        // Boxes and spheres alternate in a column from y = 0.6 to about 43.5. The sideways offsets
        // and tilts make them knock into each other, so many contacts are solved and a small
        // difference would grow.
        for (int i = 0; i < 40; ++i) {
            BodyDesc d;
            d.position = {0.3f * static_cast<float>(i % 3), 0.6f + 1.1f * static_cast<float>(i),
                          0.2f * static_cast<float>(i % 5)};
            d.rotation = Quaternion::Euler(7.0f * static_cast<float>(i), 13.0f * static_cast<float>(i), 0);
            ColliderDesc c;
            c.shape = i % 2 ? ShapeDesc::Sphere(0.4f) : ShapeDesc::Box({0.5f, 0.3f, 0.4f});
            d.colliders.push_back(c);
            ids.push_back(w.CreateBody(d));
        }
        return ids;
    };
    PhysicsWorld a, b;
    auto ia = build(a), ib = build(b);
    for (int s = 0; s < 300; ++s) {
        a.Step();
        b.Step();
    }
    for (size_t i = 0; i < ia.size(); ++i) {
        Pose pa = a.GetPose(ia[i]), pb = b.GetPose(ib[i]);
        // The raw bytes are compared, which is stricter than a float comparison: 0.0 and -0.0
        // count as different here.
        EXPECT_EQ(std::memcmp(&pa, &pb, sizeof(Pose)), 0) << "body " << i;
    }
}

}  // namespace
}  // namespace eng::phys::test
