// Bodies built from components: settling, compound children, teleports, templates, forces, settings.
#include "GlueFixture.h"
#include "engine/core/EngineAccess.h"

namespace gluetest {
namespace {

using eng::Quaternion;
using eng::Ref;
using eng::Rigidbody;
using eng::SceneObject;
using eng::Vector3;

TEST_F(GlueTest, BoxSettlesOnFloorAtHalfHeight) {
    MakeFloor();
    SceneObject box = MakeBox("Box", {0, 3, 0});
    SimulateSeconds(3);
    EXPECT_NEAR(box.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box.position().x, 0.0f, 0.01f);
    EXPECT_EQ(physics().bodyCount(), 2);
    // Either state counts as settled: the box may be at rest before it has been still long enough
    // to sleep.
    EXPECT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping() ||
                box.GetComponent<Rigidbody>()->velocity().Magnitude() < 0.05f);
}

TEST_F(GlueTest, ChildColliderBelongsToParentBody) {
    SceneObject parent = engine.CreateObject("Parent");
    parent.SetPosition({5, 0, 0});
    // The collider comes first and the rigid body after it: registration order must not matter.
    SceneObject child = engine.CreateObject("Child", parent);
    child.SetLocalPosition({0, 2, 0});
    auto childCol = child.AddComponent<eng::SphereCollider>();
    auto rb = parent.AddComponent<Rigidbody>();
    rb->SetUseGravity(false);

    EXPECT_TRUE(childCol->attachedRigidbody() == rb);
    // The child's collider joined the parent's body instead of keeping a static one of its own,
    // which would make the count 2.
    EXPECT_EQ(physics().bodyCount(), 1);
    auto found = physics().OverlapSphere({5, 2, 0}, 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0] == childCol);

    eng::RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({{5, 10, 0}, {0, -1, 0}}, hit));
    // The sphere's centre at y = 2 plus the default collider's radius of 0.5 puts its top at 2.5.
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
    EXPECT_EQ(hit.gameObject(), child);
    // gameObject() names the object holding the collider, transform() the one holding the rigid
    // body; with no rigid body, as at the end of this test, transform() is the collider's own
    // object.
    EXPECT_EQ(hit.transform(), parent);
    EXPECT_TRUE(hit.rigidbody == rb);

    // The body moves the parent, the child rides along.
    rb->SetVelocity({1, 0, 0});
    SimulateSeconds(1);
    EXPECT_NEAR(parent.position().x, 6, 0.05f);
    EXPECT_NEAR(child.position().x, 6, 0.05f);

    // Without the rigid body the child's collider is static on its own.
    rb->SetEnabled(false);
    EXPECT_EQ(childCol->attachedRigidbody(), nullptr);
    // Still one: the parent's body is gone and the child's static one has taken its place.
    EXPECT_EQ(physics().bodyCount(), 1);
    ASSERT_TRUE(physics().Raycast({{child.position().x, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.transform(), child);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(GlueTest, MovingTheTransformTeleportsTheBody) {
    MakeFloor();
    SceneObject box = MakeBox("Box", {0, 0.5f, 0});
    SceneObject wall = MakeBox("Wall", {0, 0.5f, 20}, false);
    SimulateSeconds(0.5f);
    box.SetPosition({10, 5, 0});
    // The new position was set on the object, so the body is read only after a frame has carried
    // it over. Gravity lowers the box very little in that time, which the bound of 4.5 instead of
    // 5 allows for.
    engine.RunFrame();
    EXPECT_NEAR(box.GetComponent<Rigidbody>()->position().x, 10, 1e-3f);
    EXPECT_GT(box.position().y, 4.5f);
    // A static collider follows its object as well.
    wall.SetPosition({0, 0.5f, -20});
    eng::RaycastHit hit;
    engine.RunFrame();
    ASSERT_TRUE(physics().Raycast({{0, 0.5f, 0}, {0, 0, -1}}, hit));
    // Measured from z = 0 to the wall's near face at -20 + 0.5.
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
}

TEST_F(GlueTest, TemplateInstantiatedHundredTimesGivesHundredBodies) {
    SceneObject tpl = engine.CreateTemplate("Crate");
    tpl.AddComponent<eng::BoxCollider>();
    tpl.AddComponent<Rigidbody>();
    // The lid has no Rigidbody, so its collider joins its crate's body: 100 copies hold 200
    // colliders but give 100 bodies.
    SceneObject lid = engine.CreateTemplateChild("Lid", tpl);
    lid.SetLocalPosition({0, 0.6f, 0});
    lid.AddComponent<eng::BoxCollider>()->SetSize({1, 0.2f, 1});
    EXPECT_EQ(physics().bodyCount(), 0);
    std::vector<SceneObject> copies;
    for (int i = 0; i < 100; ++i)
        copies.push_back(engine.Instantiate(tpl, {static_cast<float>(i) * 3, 1, 0}, Quaternion{}));
    EXPECT_EQ(physics().bodyCount(), 100);
    for (SceneObject c : copies) EXPECT_NE(eng::EngineAccess::BodyId(*c.GetComponent<Rigidbody>()), 0u);
    // A body id of 0 means no body: the template stays out of the physics world while its copies
    // are in it.
    EXPECT_EQ(eng::EngineAccess::BodyId(*tpl.GetComponent<Rigidbody>()), 0u);
    for (int i = 0; i < 50; ++i) engine.Destroy(copies[i]);
    engine.RunFrame();
    EXPECT_EQ(physics().bodyCount(), 50);
}

TEST_F(GlueTest, ExplosionPushesBodiesApart) {
    std::vector<Ref<Rigidbody>> bodies;
    for (float x : {-1.0f, 1.0f}) {
        SceneObject b = MakeBox(x < 0 ? "Left" : "Right", {x, 0, 0});
        b.GetComponent<Rigidbody>()->SetUseGravity(false);
        bodies.push_back(b.GetComponent<Rigidbody>());
    }
    for (auto& rb : bodies) rb->AddExplosionForce(10, {0, 0, 0}, 5, 0, eng::ForceMode::Impulse);
    // Read with no frame in between, so the impulse must change the velocity within the call.
    EXPECT_LT(bodies[0]->velocity().x, -0.5f);
    EXPECT_GT(bodies[1]->velocity().x, 0.5f);
    SimulateSeconds(0.5f);
    // They start 2 apart, so this needs them to part by over 1 unit in half a second.
    EXPECT_GT(bodies[1]->gameObject().position().x - bodies[0]->gameObject().position().x, 3.0f);
    // Beyond the radius nothing happens.
    SceneObject far = MakeBox("Far", {50, 0, 0});
    far.GetComponent<Rigidbody>()->SetUseGravity(false);
    far.GetComponent<Rigidbody>()->AddExplosionForce(10, {0, 0, 0}, 5, 0, eng::ForceMode::Impulse);
    EXPECT_EQ(far.GetComponent<Rigidbody>()->velocity(), Vector3{});
}

TEST_F(GlueTest, FixedStepAndGravityChangeAtRunTime) {
    SceneObject box = MakeBox("Box", {0, 0, 0});
    physics().SetGravity({0, 5, 0});
    engine.time().SetFixedDeltaTime(1.0f / 120.0f);
    SimulateSeconds(1);
    // A frame of 1/60 s holds two steps of 1/120 s.
    EXPECT_EQ(engine.physicsStepsLastFrame(), 2);
    EXPECT_NEAR(box.position().y, 2.5f, 0.15f);  // s = g t^2 / 2
    EXPECT_EQ(physics().gravity(), (Vector3{0, 5, 0}));
    physics().SetSolverIterations(4);
    EXPECT_EQ(physics().solverIterations(), 4);
}

TEST_F(GlueTest, InterpolatedBodyIsDrawnBetweenSteps) {
    SceneObject box = MakeBox("Box", {0, 0, 0});
    auto rb = box.GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    rb->SetVelocity({1, 0, 0});
    // Frames of 1/60 s against steps of 1/50 s leave a fraction of a step over in most frames.
    SimulateSeconds(1);
    float x = box.position().x;
    EXPECT_LE(x, rb->position().x + 1e-4f);
    // At 1 unit/s a step covers 0.02, the furthest the drawn pose may lag behind the body; 0.021
    // adds slack for rounding.
    EXPECT_GT(x, rb->position().x - 0.021f);
    // The interpolated pose written to the transform is not taken for a teleport.
    SimulateSeconds(1);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-3f);
    EXPECT_NEAR(box.position().x, 2, 0.03f);
}

TEST_F(GlueTest, KinematicBodyMovedByMovePositionPushes) {
    MakeFloor();
    SceneObject pusher = MakeBox("Pusher", {0, 0.5f, 0});
    pusher.GetComponent<Rigidbody>()->SetIsKinematic(true);
    SceneObject box = MakeBox("Box", {1.2f, 0.5f, 0});
    for (int i = 1; i <= 60; ++i) {
        // 60 frames of 0.05 end at 3.0; the tolerance of 0.06 below allows for one frame's target
        // not yet stepped to.
        pusher.GetComponent<Rigidbody>()->MovePosition({0.05f * static_cast<float>(i), 0.5f, 0});
        engine.RunFrame();
    }
    EXPECT_NEAR(pusher.position().x, 3.0f, 0.06f);
    // Touching boxes have their centres 0.5 + 0.5 = 1 apart, so a pushed box ends near 4, while an
    // untouched one would still be at 1.2.
    EXPECT_GT(box.position().x, 3.5f);
}

TEST_F(GlueTest, SpringJointHoldsBodyNearItsAnchor) {
    SceneObject ball = engine.CreateObject("Ball");
    ball.SetPosition({0, 5, 0});
    ball.AddComponent<eng::SphereCollider>();
    ball.AddComponent<Rigidbody>();
    auto joint = ball.AddComponent<eng::SpringJoint>();
    joint->spring = 200;
    joint->damper = 5;
    SimulateSeconds(3);
    // Sagging by m g / k = 9.81 / 200 below the anchor it started at.
    EXPECT_NEAR(ball.position().y, 5 - 9.81f / 200, 0.05f);
    EXPECT_NE(eng::EngineAccess::JointId(*joint), 0u);
    joint->SetEnabled(false);
    SimulateSeconds(0.5f);
    // Free fall for 0.5 s covers 9.81 * 0.25 / 2 = 1.23, taking the ball from about 4.95 to 3.7; a
    // joint still holding would keep it near 4.95.
    EXPECT_LT(ball.position().y, 4.0f);
}

}  // namespace
}  // namespace gluetest
