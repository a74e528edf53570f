// The tornado on a real physics world: pull rate by mass without overshoot, the catch radius, swinging
// of touching bodies about the world origin (once more per contact), and destroyed or re-caught
// objects.

#include <gtest/gtest.h>

#include <cmath>

#include "ExplosionFixture.h"
#include "game/destruction/Tornado.h"

namespace {

class TornadoTest : public blasttest::BlastTest {
  protected:
    /// A tornado with a small column collider at `at` (no gravity anywhere, so bodies stay put).
    eng::Ref<game::Tornado> MakeTornado(eng::Vector3 at) {
        engine.physics().SetGravity({0, 0, 0});
        eng::SceneObject t = engine.CreateObject("Tornado");
        t.SetPosition(at);
        auto body = t.AddComponent<eng::Rigidbody>();
        body->SetIsKinematic(true);
        t.AddComponent<eng::CapsuleCollider>()->Set(0.5f, 2, 1);
        return t.AddComponent<game::Tornado>();
    }
    eng::SceneObject Body(const std::string& name, eng::Vector3 at, float mass) {
        eng::SceneObject b = MakeBox(name, at);
        b.GetComponent<eng::Rigidbody>()->SetMass(mass);
        return b;
    }
};

TEST_F(TornadoTest, PullsTwoTenthsOfAUnitPerSecondForMassTwoAndStopsAtTheCentre) {
    auto tornado = MakeTornado({0, 0, 0});
    tornado->gameObject().GetComponent<eng::CapsuleCollider>()->SetEnabled(
        false);  // no contact: pulled all the way
    eng::SceneObject cube = Body("Cube", {10, 0, 0}, 2);
    Frames(1);
    Seconds(10);
    EXPECT_NEAR(cube.position().x, 10 - 0.2f * 10, 0.05f);
    tornado->pullInSpeed = 10;
    Seconds(2);
    EXPECT_NEAR(cube.position().x, 0, 1e-4f) << "stops at the tornado, never past it";
}

TEST_F(TornadoTest, ObjectsExactlyAtTheRadiusStayCaughtAndFartherOnesAreDropped) {
    auto tornado = MakeTornado({0, 0, 0});
    tornado->pullInSpeed = 0;
    eng::SceneObject at = Body("At", {20, 0, 0}, 1);
    eng::SceneObject beyond = Body("Beyond", {0, 0, 19.9f}, 1);
    eng::SceneObject still = MakeBox("Static", {5, 0, 0}, "Untagged", false);
    Frames(2);
    EXPECT_TRUE(tornado->IsCaught(at));
    EXPECT_TRUE(tornado->IsCaught(beyond));
    EXPECT_FALSE(tornado->IsCaught(still)) << "no rigid body, never caught";
    beyond.GetComponent<eng::Rigidbody>()->MovePosition(
        {0, 0, 20.6f});  // centre beyond the radius, box clear of the catch sphere
    Frames(1);
    EXPECT_TRUE(tornado->IsCaught(at));
    EXPECT_FALSE(tornado->IsCaught(beyond));
    // Caught again when it comes back, starting out untouching.
    beyond.GetComponent<eng::Rigidbody>()->MovePosition({0, 0, 15});
    Frames(1);
    EXPECT_TRUE(tornado->IsCaught(beyond));
    EXPECT_FALSE(tornado->objectsPulled.at(beyond));
}

TEST_F(TornadoTest, TouchingBodiesSwingAboutTheOriginByMassAndAreNotPulled) {
    // The tornado stands away from the origin; two bodies lean on its column.
    auto tornado = MakeTornado({10, 0, 0});
    tornado->rotateSpeed = 5;
    eng::SceneObject light = Body("Light", {10.9f, 0, 0}, 1);
    eng::SceneObject heavy = Body("Heavy", {9.1f, 0, 0}, 5);
    Frames(3);
    ASSERT_TRUE(tornado->objectsPulled.at(light) && tornado->objectsPulled.at(heavy)) << "both touch";
    const float rl = eng::Vector3{light.position().x, 0, light.position().z}.Magnitude();
    const float rh = eng::Vector3{heavy.position().x, 0, heavy.position().z}.Magnitude();
    const float al0 = std::atan2(light.position().x, light.position().z);
    const float ah0 = std::atan2(heavy.position().x, heavy.position().z);
    Frames(1);
    const float dl = std::remainder(std::atan2(light.position().x, light.position().z) - al0, 6.2831853f);
    const float dh = std::remainder(std::atan2(heavy.position().x, heavy.position().z) - ah0, 6.2831853f);
    EXPECT_NEAR(eng::Vector3(light.position().x, 0, light.position().z).Magnitude(), rl, 0.05f)
        << "circles the origin, not the tornado";
    EXPECT_NEAR(eng::Vector3(heavy.position().x, 0, heavy.position().z).Magnitude(), rh, 0.05f);
    EXPECT_GT(std::abs(dl), 0);
    EXPECT_NEAR(dh / dl, 5, 0.25f) << "five times the mass turns five times as far";
    // Per frame: the frame's own swing plus one per contact report of the frame.
    const float perSwing = 5 * 1.0f / 60 * 0.017453292f;
    EXPECT_GE(std::abs(dl), 2 * perSwing * 0.99f);
}

TEST_F(TornadoTest, DestroyedObjectsAreForgottenInTheNextFrame) {
    auto tornado = MakeTornado({0, 0, 0});
    eng::SceneObject cube = Body("Cube", {5, 0, 0}, 1);
    Frames(2);
    ASSERT_TRUE(tornado->IsCaught(cube));
    engine.Destroy(cube);
    Frames(1);
    Frames(1);
    EXPECT_TRUE(tornado->objectsToPullIn.empty());
    EXPECT_TRUE(tornado->objectsPulled.empty());
}

}  // namespace
