// Turrets in the real game scene: placement limit and weapon stepping, aiming and firing from the
// pointer, and what each kind of shot does to what it hits.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/core/CoreTemplates.h"
#include "content/herd/HerdContent.h"
#include "engine_api/AnimalAgent.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/ShotPool.h"
#include "engine_api/TurretRig.h"
#include "engine_api/WeaponController.h"
#include "engine_api/WeaponVisuals.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"
#include "game/destruction/EnemyRay.h"
#include "game/destruction/TurretAim.h"
#include "game/destruction/TurretBeam.h"
#include "game/destruction/TurretShot.h"
#include "game/destruction/TurretWeapons.h"
#include "support/GameRunSupport.h"

namespace {

using eng::Quaternion;
using eng::SceneObject;
using eng::Vector3;

class TurretTest : public ::testing::Test {
  protected:
    gametest::GameRun run;
    eng::Engine& e() { return *run.engine; }
    game::TurretManager& manager() { return *e().Find("TurretManager").GetComponent<game::TurretManager>(); }
    std::string WeaponLabel() { return run.AnyNamed("WeaponName").GetComponent<eng::Text>()->text; }
    std::string CountLabel() { return run.AnyNamed("TurretCount").GetComponent<eng::Text>()->text; }

    /// A free cube resting on the floor at (x, z).
    SceneObject Cube(float x, float z, float y = 0.5f) {
        SceneObject c = e().Instantiate(content::templates::kCubeNormal, {x, y, z}, Quaternion::Identity());
        ++game::createCube::materialCounter;
        return c;
    }
    /// Fires one shot of `weapon`'s template from `from` toward +z.
    SceneObject Shoot(int weapon, Vector3 from, Vector3 dir = {0, 0, 1}) {
        auto c = e().Instantiate(content::templates::kTurret, {0, 0, -50}, Quaternion::Identity())
                     .GetComponent<eng::WeaponController>();
        SceneObject shot = eng::ShotPool::Of(e())->Spawn(c->weapons[static_cast<size_t>(weapon)].shot, from,
                                                         Quaternion::LookRotation(dir));
        e().Destroy(c.gameObject());
        return shot;
    }
};

TEST_F(TurretTest, TenTurretsStandTheEleventhIsRefusedAndADeletionFreesAPlace) {
    run.Click("ModeTurret");
    // Two rows on the floor between the joysticks.
    for (int i = 0; i < 11; ++i)
        run.Tap({300.0f + 110.0f * static_cast<float>(i % 6), i < 6 ? 560.0f : 470.0f});
    run.Frames(2);
    EXPECT_EQ(run.CountNamed("Turret(Clone)"), 10);
    EXPECT_EQ(manager().turretCount, 10);
    EXPECT_FALSE(manager().CanAddTurret());
    EXPECT_EQ(CountLabel(), "0");
    EXPECT_EQ(game::createCube::materialCounter, 10);

    run.Click("ModeDelete");
    run.Tap({300, 560});
    run.Frames(2);
    EXPECT_EQ(run.CountNamed("Turret(Clone)"), 9);
    EXPECT_TRUE(manager().CanAddTurret());
    EXPECT_EQ(CountLabel(), "1");
}

TEST_F(TurretTest, WeaponsStepBothWaysWithWrapAroundAndDeadEntriesAreSkipped) {
    run.Click("ModeTurret");
    run.Tap({420, 560});
    run.Tap({860, 560});
    run.Frames(1);
    EXPECT_EQ(WeaponLabel(), "Vulcan");
    run.Click("WeaponPrev");
    EXPECT_EQ(WeaponLabel(), "Pulse");
    run.Click("WeaponNext");
    EXPECT_EQ(WeaponLabel(), "Vulcan");
    const auto& names = game::TurretWeaponNames();
    for (int i = 1; i <= 11; ++i) {
        manager().NextWeapon();
        EXPECT_EQ(WeaponLabel(), names[static_cast<size_t>(i % 11)]);
    }
    // A deleted turret's controller stays in the list as a dead entry until the next placement.
    std::vector<SceneObject> turrets = manager().Turrets();
    ASSERT_EQ(turrets.size(), 2u);
    turrets[0].GetComponent<eng::WeaponController>()->RemoveTurret();
    run.Frames(1);
    manager().NextWeapon();
    EXPECT_EQ(turrets[1].GetComponent<eng::WeaponController>()->weaponType(), 1);
    run.Click("ModeTurret");
    run.Tap({640, 600});
    run.Frames(1);
    EXPECT_EQ(manager().Turrets().back().GetComponent<eng::WeaponController>()->weaponType(), 1)
        << "a new turret starts with the current weapon";
}

TEST_F(TurretTest, AimingRaisesThePointPressesOnThePanelDoNotFireAndReleaseOrSwitchOffStops) {
    run.Click("ModeTurret");
    run.Tap({640, 600});
    run.Frames(1);
    SceneObject turret = manager().Turrets().at(0);
    auto aim = turret.GetComponent<game::TurretAim>();
    auto rig = turret.GetComponent<eng::TurretRig>();
    auto gun = turret.GetComponent<eng::WeaponController>();
    EXPECT_FLOAT_EQ(aim->aimRaise(), 60) << "720 / 12";
    run.Click("FireOn");
    EXPECT_TRUE(game::TurretAim::CAN_FIRE);
    EXPECT_EQ(game::createCube::ModeNameText(run.controller().modeName), "TurretFire");
    EXPECT_FALSE(gun->isFiring()) << "the press on the button itself does not fire";

    // The aim point is the floor point seen 60 pixels above the pointer.
    run.Down({640, 420});
    run.Frames(1);
    EXPECT_TRUE(gun->isFiring());
    eng::RaycastHit hit;
    ASSERT_TRUE(e().physics().Raycast(e().graphics().mainCamera()->ScreenPointToRay({640, 360}), hit));
    EXPECT_LT(Vector3::Distance(rig->target(), hit.point), 0.01f);
    run.Frames(30);
    EXPECT_GE(gun->shotsFired(), 7) << "Vulcan fires about 14 a second";
    run.Up();
    run.Frames(1);
    EXPECT_FALSE(gun->isFiring());

    eng::Rect next = e().ui().ScreenRect(e().ui().FindPressable("WeaponNext"));
    run.Down(next.center());
    run.Frames(2);
    EXPECT_FALSE(gun->isFiring()) << "a press that starts on the interface";
    run.Up();
    run.Frames(1);

    run.Down({640, 420});
    run.Frames(2);
    ASSERT_TRUE(gun->isFiring());
    run.controller().ChangeMode(static_cast<int>(game::createCube::ModeName::Cube));  // finger still down
    run.Frames(1);
    EXPECT_FALSE(game::TurretAim::CAN_FIRE);
    EXPECT_FALSE(gun->isFiring()) << "leaving the fire mode stops every turret";
}

TEST_F(TurretTest, AimBelowTheLowestHeightIsRaisedAndTheSkyKeepsTheTarget) {
    SceneObject turret = e().Instantiate(content::templates::kTurret, {-30, 0, 0}, Quaternion::Identity());
    auto rig = turret.GetComponent<eng::TurretRig>();
    // Past the floor's edge, a pit below the usual ground.
    e().FindWithTag("Camera").SetPosition({150, 9, -18});
    SceneObject pit = e().CreateObject("Pit");
    pit.SetPosition({153, -8, 12});
    pit.AddComponent<eng::BoxCollider>()->SetSize({4, 1, 4});
    run.Frames(1);  // the manager switches firing off on its first frame
    game::TurretAim::CAN_FIRE = true;
    run.Move(run.ScreenOf({153, -7.5f, 12}) + eng::Vector2{0, 60});
    run.Frames(2);
    EXPECT_NEAR(rig->target().y, -2, 1e-4);
    EXPECT_NEAR(rig->target().x, 153, 0.3);
    Vector3 kept = rig->target();
    run.Move({640, 5});  // the sky
    run.Frames(2);
    EXPECT_EQ(rig->target().x, kept.x);
    EXPECT_EQ(rig->target().z, kept.z);
}

TEST_F(TurretTest, ProjectilesPushDamageAndDeleteByTheirWeaponsRule) {
    // Vulcan: a velocity change of 30 along the shot, whatever the mass.
    SceneObject cube = Cube(0, 10);
    cube.GetComponent<eng::Rigidbody>()->SetMass(25);
    run.Frames(30);
    Shoot(game::kVulcan, {0, 0.5f, 2});
    run.Frames(6);
    EXPECT_NEAR(cube.GetComponent<eng::Rigidbody>()->velocity().z, 30, 3);

    // Pulse: deletes a counted cube, leaves animals and the floor alone, deals 40 to a target.
    SceneObject victim = Cube(6, 10);
    SceneObject cow = e().Instantiate(content::templates::kCow, {-8, 0, 10}, Quaternion::Identity());
    SceneObject target = e().Instantiate("TargetRay", {14, 1, 10}, Quaternion::Identity());
    target.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);  // the pulse deletes only bodies
    run.Frames(10);
    int counted = game::createCube::materialCounter;
    Shoot(game::kPulse, {6, 0.5f, 2});
    Shoot(game::kPulse, {-8.7f, 0.8f, 4});
    Shoot(game::kPulse, {0, 2, -3}, {0, -1, 0.3f});
    Shoot(game::kPulse, {14, 1, 2});
    run.Frames(20);
    EXPECT_FALSE(victim);
    EXPECT_EQ(game::createCube::materialCounter, counted - 1);
    EXPECT_TRUE(cow);
    EXPECT_FLOAT_EQ(cow.GetComponent<eng::AnimalAgent>()->hp, 100);
    ASSERT_TRUE(target);
    EXPECT_FLOAT_EQ(target.GetComponent<game::EnemyRay>()->hp, 60);

    // Seeker: 50 to the animal it hits.
    Shoot(game::kSeeker, {-8.7f, 0.8f, 4});
    run.Frames(30);
    EXPECT_FLOAT_EQ(cow.GetComponent<eng::AnimalAgent>()->hp, 50);
}

TEST_F(TurretTest, OneShotBeamsApplyOnceContinuousBeamsEveryFrameAndTheArcPulls) {
    SceneObject target = e().Instantiate("TargetRay", {0, 1, 12}, Quaternion::Identity());
    run.Frames(2);
    SceneObject sniper = Shoot(game::kSniper, {0, 1, 0});
    run.Frames(10);
    EXPECT_EQ(sniper.GetComponent<game::TurretBeam>()->casts(), 1);
    EXPECT_FLOAT_EQ(target.GetComponent<game::EnemyRay>()->hp, 50);
    e().Destroy(target);

    // A resting cube under a continuous Heat beam is pushed on every frame's cast.
    SceneObject cube = Cube(0, 12);
    cube.GetComponent<eng::Rigidbody>()->SetMass(1000);
    run.Frames(30);
    SceneObject heat = Shoot(game::kHeat, {0, 0.5f, 0});
    run.Frames(1);
    auto beam = heat.GetComponent<game::TurretBeam>();
    int before = beam->casts();
    run.Frames(5);
    EXPECT_EQ(beam->casts(), before + 5);
    EXPECT_GT(cube.GetComponent<eng::Rigidbody>()->velocity().z, 45);
    eng::ShotPool::Despawn(e(), heat);

    // The lightning arc drags what it touches toward the gun.
    SceneObject pulled = Cube(0, 20);
    run.Frames(30);
    SceneObject arc = Shoot(game::kLightning, {0, 0.5f, 0});
    run.Frames(20);
    EXPECT_LT(pulled.GetComponent<eng::Rigidbody>()->velocity().z, -5);
    eng::ShotPool::Despawn(e(), arc);
}

TEST_F(TurretTest, ShotsOutliveTheirTurretAndLeaveObjectsDestroyedTheSameFrameAlone) {
    run.Click("ModeTurret");
    run.Tap({640, 600});
    run.Frames(1);
    SceneObject turret = manager().Turrets().at(0);
    turret.GetComponent<eng::TurretRig>()->SetTarget({0, 0.5f, 30});
    auto gun = turret.GetComponent<eng::WeaponController>();
    gun->SetWeaponType(game::kSeeker);
    gun->Fire();
    run.Frames(3);
    gun->RemoveTurret();
    run.Frames(120);  // the guided shot in flight has lost its turret and flies on
    EXPECT_FALSE(turret);

    // A cube deleted in the frame the hit is applied is not counted twice.
    SceneObject cube = Cube(0, 10);
    run.Frames(20);
    Shoot(game::kPulse, {0, 0.5f, 7});
    int counted = game::createCube::materialCounter;
    run.Frames(1);  // the hit is found
    e().Destroy(cube);
    --game::createCube::materialCounter;
    run.Frames(3);
    EXPECT_EQ(game::createCube::materialCounter, counted - 1);
}

TEST_F(TurretTest, ATurretsOwnShotsNeverMoveItAndARowFiringForwardStaysPut) {
    // One turret per case, far apart, firing at points on or just by itself: its own head (where the
    // camera ray lands when the pointer is over the turret), just in front of its box, steeply below
    // beside it. A homing rocket turned back at the head hit its own turret before.
    struct Case {
        int weapon;
        Vector3 aim;  // relative to the turret
    };
    const Case cases[] = {{game::kSeeker, {0, 1.45f, 0}}, {game::kSeeker, {0, 0, 0.9f}},
                          {game::kVulcan, {0, 1.45f, 0}}, {game::kPlasma, {0.8f, 0, 0}},
                          {game::kHeat, {0, 0.7f, 0.8f}}, {game::kLightning, {0, 1.45f, 0}},
                          {game::kSologun, {0, 0, -0.9f}}};
    std::vector<SceneObject> turrets;
    for (size_t i = 0; i < std::size(cases); ++i)
        turrets.push_back(e().Instantiate(content::templates::kTurret,
                                          {-60.0f + 20.0f * static_cast<float>(i), 0.05f, 30},
                                          Quaternion::Identity()));
    run.Frames(30);
    std::vector<Vector3> placed;
    for (size_t i = 0; i < turrets.size(); ++i) {
        placed.push_back(turrets[i].position());
        turrets[i].GetComponent<eng::TurretRig>()->SetTarget(placed[i] + cases[i].aim);
        turrets[i].GetComponent<eng::WeaponController>()->SetWeaponType(cases[i].weapon);
    }
    run.Frames(30);  // aimed
    for (SceneObject t : turrets) t.GetComponent<eng::WeaponController>()->Fire();
    run.Frames(180);
    for (size_t i = 0; i < turrets.size(); ++i) {
        EXPECT_GT(turrets[i].GetComponent<eng::WeaponController>()->shotsFired(), 0) << i;
        EXPECT_LT(Vector3::Distance(turrets[i].position(), placed[i]), 0.02f)
            << game::TurretWeaponNames()[static_cast<size_t>(cases[i].weapon)] << ", case " << i;
    }
    for (SceneObject t : turrets) t.GetComponent<eng::WeaponController>()->RemoveTurret();

    // A row placed by the player's taps, a turret width and a half apart, firing forward at a far
    // point and at the floor just ahead: no turret hits a neighbour.
    run.Click("ModeTurret");
    for (float x : {300.0f, 410.0f, 520.0f, 630.0f, 740.0f, 850.0f}) run.Tap({x, 560});
    run.Frames(30);
    std::vector<SceneObject> row = manager().Turrets();
    ASSERT_EQ(row.size(), 6u);
    placed.clear();
    for (SceneObject t : row) placed.push_back(t.position());
    EXPECT_GT(placed[1].x - placed[0].x, 2.0f);
    run.Click("FireOn");
    for (float y : {330.0f, 490.0f}) {
        run.Down({640, y});
        run.Frames(90);
        run.Up();
        run.Frames(1);
    }
    for (size_t i = 0; i < row.size(); ++i)
        EXPECT_LT(Vector3::Distance(row[i].position(), placed[i]), 0.02f) << "turret " << i << " of the row";
}

TEST_F(TurretTest, SeekersComeRoundToWhatTheyCanReachAndFlyOnPastWhatTheyCannot) {
    // Rockets fired along +z from spread-out starts, each guided to a point: a cube far to its side
    // (reachable: it comes round and hits), a point in the air straight ahead (nothing there: it flies
    // through and on) and a point in the air close beside its path, inside its turning circle (turning
    // hard would only circle it: it flies on). A circling rocket would stay within 20 of its point.
    struct Case {
        Vector3 aim;  // relative to the start
        bool hits;
    };
    const Case cases[] = {{{20, 0, 14}, true}, {{0, 3, 20}, false}, {{4, 0, 3}, false}};
    std::vector<SceneObject> cubes, shots;
    std::vector<Vector3> points;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Vector3 from{-60.0f + 45.0f * static_cast<float>(i), 0.5f, -20};
        points.push_back(from + cases[i].aim);
        cubes.push_back(cases[i].hits ? Cube(points.back().x, points.back().z) : SceneObject{});
    }
    run.Frames(30);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SceneObject shot = Shoot(game::kSeeker, {-60.0f + 45.0f * static_cast<float>(i), 0.5f, -20});
        auto homing = shot.GetComponent<eng::Homing>();
        ASSERT_TRUE(homing);
        homing->target = points[i];
        homing->hasTarget = true;
        shots.push_back(shot);
    }
    run.Frames(150);  // 2.5 s of a 5 s life
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].hits) {
            EXPECT_GT(cubes[i].GetComponent<eng::Rigidbody>()->velocity().Magnitude(), 20) << "case " << i;
            continue;
        }
        ASSERT_TRUE(shots[i].activeSelf()) << "case " << i << " hit something";
        EXPECT_GT(Vector3::Distance(shots[i].position(), points[i]), 40) << "case " << i << " circles";
        EXPECT_FALSE(shots[i].GetComponent<eng::Homing>()->hasTarget) << "case " << i;
    }

    // A turret pointed at its own head (the pointer over it) sends its rockets straight on, not round it.
    SceneObject turret = e().Instantiate(content::templates::kTurret, {0, 0.05f, 30}, Quaternion::Identity());
    run.Frames(20);
    auto gun = turret.GetComponent<eng::WeaponController>();
    turret.GetComponent<eng::TurretRig>()->SetTarget(turret.position() + Vector3{0, 1.45f, 0});
    gun->SetWeaponType(game::kSeeker);
    run.Frames(20);
    gun->Fire();
    run.Frames(90);
    gun->Stop();
    EXPECT_GE(gun->shotsFired(), 2);
    run.Frames(60);
    for (const auto& shot : e().FindObjectsOfType<game::TurretShot>())
        EXPECT_GT(Vector3::Distance(shot->gameObject().position(), turret.position()), 25)
            << "a rocket still round its own turret";
}

TEST_F(TurretTest, ABackRowHoldsItsFireWhileATurretInFrontIsInTheWayButFiresAtOneItIsAimedAt) {
    // Pairs of turrets one behind the other, 3.6 apart as a player's two rows stand, far apart from the
    // other pairs. The back turret aims over the front one at the floor far ahead (its line of fire
    // runs through the front turret's box) or at the front turret itself.
    struct Case {
        int weapon;
        bool atFront;  // aimed at the front turret's head
    };
    const Case cases[] = {{game::kVulcan, false}, {game::kSeeker, false},    {game::kSniper, false},
                          {game::kHeat, false},   {game::kLightning, false}, {game::kVulcan, true}};
    std::vector<SceneObject> front, back;
    for (size_t i = 0; i < std::size(cases); ++i) {
        float x = -60.0f + 22.0f * static_cast<float>(i);
        front.push_back(e().Instantiate(content::templates::kTurret, {x, 0.05f, 30}, Quaternion::Identity()));
        back.push_back(
            e().Instantiate(content::templates::kTurret, {x, 0.05f, 26.4f}, Quaternion::Identity()));
    }
    run.Frames(30);
    std::vector<Vector3> placed;
    for (size_t i = 0; i < std::size(cases); ++i) {
        placed.push_back(front[i].position());
        Vector3 aim = cases[i].atFront ? placed[i] + Vector3{0, 1.4f, 0} : placed[i] + Vector3{0, 0, 60};
        back[i].GetComponent<eng::TurretRig>()->SetTarget(aim);
        back[i].GetComponent<eng::WeaponController>()->SetWeaponType(cases[i].weapon);
    }
    run.Frames(40);  // aimed
    for (SceneObject t : back) t.GetComponent<eng::WeaponController>()->Fire();
    run.Frames(120);
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string name = game::TurretWeaponNames()[static_cast<size_t>(cases[i].weapon)];
        float moved = Vector3::Distance(front[i].position(), placed[i]);
        if (cases[i].atFront)
            EXPECT_GT(moved, 0.5f) << name << " aimed at the front turret hits it";
        else
            EXPECT_LT(moved, 0.02f) << name << " fired through the front turret";
    }

    // With the front turret gone the line is clear and the back turret fires.
    auto gun = back[0].GetComponent<eng::WeaponController>();
    int held = gun->shotsFired();
    front[0].GetComponent<eng::WeaponController>()->RemoveTurret();
    run.Frames(30);
    EXPECT_GE(gun->shotsFired(), held + 3);
}

}  // namespace
