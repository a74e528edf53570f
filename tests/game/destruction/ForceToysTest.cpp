// The force toys on a real physics world: the hop every two seconds (turn about the own z axis, old
// velocity cleared, an impulse of 5 or 6 along the own x axis), the box that holds an object, and,
// through the binary's sample scene, the push under the held mouse button.

#include <gtest/gtest.h>

#include <cmath>

#include "ExplosionFixture.h"
#include "game/destruction/MovementRestriction.h"
#include "game/destruction/RandomAddForce.h"
#include "support/GameRunSupport.h"

namespace {

using eng::Vector3;

class ForceToys : public blasttest::BlastTest {};

TEST_F(ForceToys, AHopperHopsEveryTwoSecondsAlongItsTurnedXAxisWithItsOldVelocityCleared) {
    engine.physics().SetGravity({0, 0, 0});
    eng::SceneObject box = MakeBox("Hopper", {0, 0, 0});
    auto body = box.GetComponent<eng::Rigidbody>();
    body->SetMass(2);
    auto hop = box.AddComponent<game::RandomAddForce>();
    Frames(1);
    body->SetVelocity({0, 0, 3});
    Seconds(1.9);
    EXPECT_NEAR(body->velocity().z, 3, 1e-3f) << "no hop before two seconds";
    for (int n = 0; n < 2; ++n) {
        Seconds(2);
        SCOPED_TRACE(n);
        const Vector3 v = body->velocity();
        const float speed = hop->vector.x / 2;  // impulse over the mass
        EXPECT_TRUE(hop->vector.x == 5 || hop->vector.x == 6) << hop->vector.x;
        EXPECT_EQ(hop->vector.y, 0);
        EXPECT_GE(hop->randomDirection, -359);
        EXPECT_LE(hop->randomDirection, 358);
        EXPECT_NEAR(v.Magnitude(), speed, 1e-3f);
        EXPECT_NEAR(Vector3::Dot(v.Normalized(), box.right()), 1, 1e-3f) << "along the object's own x";
        EXPECT_NEAR(v.z, 0, 1e-3f) << "the old push along z is gone; the turn is about z";
    }
    // An object without a body does nothing at all.
    eng::SceneObject plain = engine.CreateObject("Plain");
    plain.AddComponent<game::RandomAddForce>();
    Seconds(2.5);
    EXPECT_EQ(plain.rotation(), eng::Quaternion::Identity());
}

TEST_F(ForceToys, TheBoxPutsAnObjectBackInTheSameFrame) {
    struct Case {
        Vector3 pushedTo, expected;
    };
    const Case cases[] = {{{40, 5, 0}, {36, 5, 0}},
                          {{-50, 5, 39}, {-36, 5, 36}},
                          {{3, -2, -4}, {3, 0, -4}},
                          {{3, 120, 4}, {3, 100, 4}},
                          {{1, 2, 3}, {1, 2, 3}}};
    eng::SceneObject o = engine.CreateObject("Boxed");
    auto box = o.AddComponent<game::MovementRestriction>();
    for (const Case& c : cases) {
        o.SetPosition(c.pushedTo);
        Frames(1);
        EXPECT_EQ(o.position(), c.expected);
        EXPECT_EQ(box->pos, c.expected);
    }
    // A falling body is held at the floor of the box.
    MakeFloor();
    eng::SceneObject faller = MakeBox("Faller", {0, 3, 0});
    faller.GetComponent<eng::Rigidbody>()->SetUseGravity(true);
    faller.AddComponent<game::MovementRestriction>()->minPos = {-36, 1.5f, -36};
    Seconds(2);
    EXPECT_NEAR(faller.position().y, 1.5f, 0.02f) << "held, not dropping further every frame";
}

// Holding the mouse on a block of the sample yard pushes it away from the camera (+z there) before
// the first hop; without the press it stays put.
TEST(ForceToysScript, HoldingTheMouseOnABlockPushesItAway) {
    auto run = [](const std::string& script) {
        auto dir = apptest::TempDir();
        apptest::WriteFile(dir / "script.txt", script);
        auto r = apptest::RunSandbox(
            dir,
            "--headless --scene sample-forcetoys --fixed-dt 0.016666667 --data-dir "
            "data --frames 100 --report-objects --script script.txt --report report.json");
        gametest::GameReport rep;
        rep.status = r.status;
        rep.err = r.err;
        rep.text = apptest::ReadFile(dir / "report.json");
        return rep;
    };
    auto still = run("");
    auto pushed = run("10 down 640 420\n95 up\n");
    ASSERT_EQ(pushed.status, 0) << pushed.err;
    auto a = still.ObjectsNamed("Block"), b = pushed.ObjectsNamed("Block");
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    double most = 0;
    for (size_t i = 0; i < a.size(); ++i) most = std::max(most, b[i].position[2] - a[i].position[2]);
    EXPECT_GT(most, 0.5) << "one block was pushed away from the camera";
}

}  // namespace
