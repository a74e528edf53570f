// Contact and trigger calls delivered to components.
#include <algorithm>

#include "GlueFixture.h"
#include "engine/core/EngineAccess.h"

namespace gluetest {
namespace {

using eng::Ref;
using eng::SceneObject;

TEST_F(GlueTest, CollisionEnterStayExitArriveOnceEachInOrder) {
    SceneObject floor = MakeFloor();
    SceneObject box = MakeBox("Box", {0, 1, 0});
    auto boxLog = box.AddComponent<ContactLog>();
    auto floorLog = floor.AddComponent<ContactLog>();
    SimulateSeconds(1);
    ASSERT_FALSE(boxLog->calls.empty());
    EXPECT_EQ(boxLog->calls.front(), "enter:Floor");
    EXPECT_EQ(floorLog->calls.front(), "enter:Box");
    size_t steps = boxLog->calls.size();
    EXPECT_GT(steps, 20u);
    // Seen from each side: the other object, its collider and body, and normals pointing at the receiver.
    const eng::Collision& hitBox = boxLog->collisions.front();
    EXPECT_EQ(hitBox.rigidbody, nullptr);
    EXPECT_EQ(hitBox.collider.gameObject(), floor);
    ASSERT_FALSE(hitBox.contacts.empty());
    EXPECT_GT(hitBox.contacts[0].normal.y, 0.9f);
    EXPECT_EQ(hitBox.contacts[0].thisCollider.gameObject(), box);
    EXPECT_LT(hitBox.relativeVelocity.y, -1.0f);
    const eng::Collision& hitFloor = floorLog->collisions.front();
    EXPECT_TRUE(hitFloor.rigidbody == box.GetComponent<eng::Rigidbody>());
    ASSERT_FALSE(hitFloor.contacts.empty());
    EXPECT_LT(hitFloor.contacts[0].normal.y, -0.9f);

    box.SetPosition({0, 10, 0});
    SimulateSeconds(0.1f);
    std::vector<std::string> expected{"enter:Floor", "exit:Floor"};
    EXPECT_EQ(boxLog->Phases(), expected);
    EXPECT_EQ(floorLog->Phases(), (std::vector<std::string>{"enter:Box", "exit:Box"}));
    // One call per step while touching: as many stays as steps between enter and exit.
    int physicsSteps = static_cast<int>(std::lround(1.0 / engine.time().fixedDeltaTime()));
    EXPECT_LE(static_cast<int>(steps), physicsSteps);
}

// A kinematic body the game moves into a body that fell asleep wakes it and touches it (an animal's
// mouth reaching food that has lain still for a while).
TEST_F(GlueTest, AKinematicBodyMovedIntoASleepingBodyWakesAndTouchesIt) {
    MakeFloor();
    SceneObject resting = MakeBox("Resting", {0, 0.5f, 0});
    auto log = resting.AddComponent<ContactLog>();
    SimulateSeconds(4);
    auto body = resting.GetComponent<eng::Rigidbody>();
    ASSERT_TRUE(body->IsSleeping());
    SceneObject paddle = MakeBox("Paddle", {-3, 0.5f, 0});
    paddle.GetComponent<eng::Rigidbody>()->SetIsKinematic(true);
    SimulateSeconds(0.5f);
    log->calls.clear();
    for (int i = 0;
         i < 60 && std::find(log->calls.begin(), log->calls.end(), "enter:Paddle") == log->calls.end(); ++i) {
        paddle.SetPosition(paddle.position() + eng::Vector3{0.05f, 0, 0});
        engine.RunFrame();
    }
    EXPECT_NE(std::find(log->calls.begin(), log->calls.end(), "enter:Paddle"), log->calls.end());
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(GlueTest, TriggerEnterAndExitOnBothSides) {
    SceneObject zone = MakeBox("Zone", {0, 0, 0}, false);
    zone.GetComponent<eng::BoxCollider>()->SetIsTrigger(true);
    zone.GetComponent<eng::BoxCollider>()->SetSize({4, 1, 4});
    auto zoneLog = zone.AddComponent<ContactLog>();
    SceneObject ball = engine.CreateObject("Ball");
    ball.SetPosition({0, 2, 0});
    ball.AddComponent<eng::SphereCollider>();
    ball.AddComponent<eng::Rigidbody>();
    auto ballLog = ball.AddComponent<ContactLog>();
    SimulateSeconds(1.5f);
    EXPECT_EQ(zoneLog->Phases(), (std::vector<std::string>{"tenter:Ball", "texit:Ball"}));
    EXPECT_EQ(ballLog->Phases(), (std::vector<std::string>{"tenter:Zone", "texit:Zone"}));
    EXPECT_LT(ball.position().y, -2.0f);  // a trigger never stops anything
}

TEST_F(GlueTest, DestroyingTheOtherObjectInAHandlerIsSafe) {
    MakeFloor();
    std::vector<Ref<eng::Rigidbody>> bodies;
    for (int i = 0; i < 5; ++i) {
        SceneObject b =
            MakeBox("Box" + std::to_string(i), {static_cast<float>(i) * 0.2f, 1.0f + 1.1f * i, 0});
        b.AddComponent<ContactLog>()->destroyOtherOnEnter = true;
        bodies.push_back(b.GetComponent<eng::Rigidbody>());
    }
    SimulateSeconds(2);
    // The floor went with the first contact; the boxes may have taken each other along as well.
    EXPECT_FALSE(engine.Find("Floor"));
    for (auto& rb : bodies) {
        if (rb) {
            EXPECT_NE(eng::EngineAccess::BodyId(*rb), 0u);
        }
    }
    EXPECT_EQ(physics().bodyCount(), static_cast<int>(engine.objectCount()));
}

}  // namespace
}  // namespace gluetest
