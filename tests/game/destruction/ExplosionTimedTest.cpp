// Explosives on schedules and effects: TNT fuses, presents, phones, missile strikes, effect roots and
// the flashing, dying target.

#include <algorithm>

#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"
#include "game/destruction/BlastEffect.h"
#include "game/destruction/DetonatorMissileCraft.h"
#include "game/destruction/EnemyRay.h"
#include "game/destruction/MissileControler.h"
#include "game/destruction/Present.h"
#include "game/destruction/SmartPhone.h"
#include "game/destruction/TNT.h"
#include "tests/game/destruction/ExplosionFixture.h"

namespace blasttest {
namespace {

using eng::Vector3;

// Fuse length and detonation offset vary from block to block, so 30 blocks are lit together and
// each result is checked against a range instead of one value. The counter has to hold through the
// detonations and drop only when the grey blocks leave.
TEST_F(BlastTest, TntDetonatesNearTheBlockAfterItsFuseThenGoesGreyAndLeaves) {
    SpawnLog log;
    StandInTemplate("DetonatorCraft_Korr", log);
    engine.physics().SetGravity({0, 0, 0});
    const int kBlocks = 30;
    std::vector<eng::SceneObject> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        eng::SceneObject b = MakeBox("TNT(Clone)", {static_cast<float>(i) * 3, 0, 0}, "Craft");
        b.AddComponent<eng::MeshRenderer>();
        b.AddComponent<game::TNT>();
        blocks.push_back(b);
    }
    game::createCube::materialCounter = kBlocks;
    // One frame passes before the fuses are lit so that the new components have started.
    Frames(1);
    std::vector<Vector3> lit;
    for (auto& b : blocks) {
        b.GetComponent<game::TNT>()->ExplodeTNT();
        b.GetComponent<game::TNT>()->ExplodeTNT();  // a second call starts no second fuse
        lit.push_back(b.position());
    }
    double litAt = engine.time().time();
    // The longest fuse is 1.4 s, so by 1.5 s all 30 have gone off, while no block has yet stood
    // grey for its 4 s.
    Seconds(1.5);
    ASSERT_EQ(log.times.size(), static_cast<size_t>(kBlocks));
    for (size_t i = 0; i < log.times.size(); ++i) {
        EXPECT_GE(log.times[i] - litAt, 0.5 - 1e-6);
        // A fuse ends on a frame boundary and the copy logs on its own first frame, hence the two
        // frames of slack: up to about 1.433 s.
        EXPECT_LE(log.times[i] - litAt, 1.4 + 2.0 / 60);
    }
    // The detonation index matches the block by position (blocks are 3 units apart on x).
    for (size_t i = 0; i < log.positions.size(); ++i) {
        Vector3 p = log.positions[i];
        // Detonations come in fuse order, not block order, so the block is found from x. An offset
        // of at most 0.4 against a spacing of 3 cannot round to a neighbour: block 4 at x = 12
        // logs between 11.6 and 12.4, which is 3.87 to 4.13 after the division, and rounds to 4.
        auto k = static_cast<size_t>(std::lround(p.x / 3));
        ASSERT_LT(k, lit.size());
        EXPECT_LE(std::fabs(p.x - lit[k].x), 0.4f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - lit[k].y), 0.1f + 1e-5f);
        EXPECT_LE(std::fabs(p.z - lit[k].z), 0.4f + 1e-5f);
    }
    EXPECT_EQ(blocks[0].GetComponent<eng::MeshRenderer>()->GetColor("_Color"),
              eng::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(game::createCube::materialCounter, kBlocks);
    // This brings the total to 5.5 s, just past the latest possible exit at 1.4 + 4 = 5.4 s.
    Seconds(4);
    EXPECT_EQ(game::createCube::materialCounter, 0) << "each block lowers the count by exactly one";
    for (auto& b : blocks) EXPECT_FALSE(b);
}

TEST_F(BlastTest, PresentBurstsTenTimesBetweenFourAndThirteenSecondsNoneAtSix) {
    SpawnLog log;
    StandInTemplate("Detonator_Rocket_Korr", log);
    eng::SceneObject present = engine.CreateObject("Present(Clone)");
    present.SetPosition({1, 2, 3});
    present.AddComponent<game::Present>();
    game::createCube::materialCounter = 3;
    Seconds(15);
    ASSERT_EQ(log.times.size(), 10u);
    std::vector<int> seconds;
    // Rounding to whole seconds absorbs the few frames of lateness. The expected list skips 6 and
    // holds 13 twice, which is what makes ten bursts out of nine different seconds.
    for (double t : log.times) seconds.push_back(static_cast<int>(std::lround(t)));
    EXPECT_EQ(seconds, (std::vector<int>{4, 5, 7, 8, 9, 10, 11, 12, 13, 13}));
    EXPECT_EQ(std::count(seconds.begin(), seconds.end(), 6), 0);
    // Only the first burst is shifted, from y = 2 to 1.4; the second is expected exactly at the
    // present's own position.
    EXPECT_NEAR(log.positions[0].y, 2 - 0.6f, 1e-5f) << "the first burst is lowered";
    EXPECT_EQ(log.positions[1], Vector3(1, 2, 3));
    EXPECT_FALSE(present);
    EXPECT_EQ(game::createCube::materialCounter, 2);
}

TEST_F(BlastTest, PhoneBurstsThreeTimesTheFirstFiveToTenSecondsIn) {
    // The waits are random, so several fixed seeds sample the range while keeping each run
    // repeatable.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        engine.random().InitState(seed);
        SpawnLog log;
        // The template outlives one pass of the loop but the log does not. Registering again
        // points the marker at the new log, otherwise later copies would write to one that is
        // gone.
        StandInTemplate("Detonator_Rocket_Korr", log);
        eng::SceneObject phone = engine.CreateObject("SmartPhone(Clone)");
        phone.SetPosition({2, 1, 0});
        phone.AddComponent<game::SmartPhone>();
        game::createCube::materialCounter = 1;
        double start = engine.time().time();
        // The log and the counter are read only after 17 s, when the third burst has happened and
        // the phone has removed itself.
        Seconds(17);
        ASSERT_EQ(log.times.size(), 3u) << "seed " << seed;
        EXPECT_GE(log.times[0] - start, 5 - 1e-6);
        EXPECT_LE(log.times[0] - start, 10 + 2.0 / 60);
        // Both ends allow one frame, since each burst is logged on a frame and the gap between two
        // can come out slightly short or long.
        EXPECT_GE(log.times[1] - log.times[0], 1 - 1.0 / 60);
        EXPECT_LE(log.times[1] - log.times[0], 5 + 1.0 / 60);
        EXPECT_NEAR(log.positions[0].x, 2 - 0.25f, 1e-5f);
        EXPECT_NEAR(log.positions[0].y, 1 - 0.25f, 1e-5f);
        EXPECT_FALSE(phone);
        EXPECT_EQ(game::createCube::materialCounter, 0);
    }
}

TEST_F(BlastTest, DestroyingAPresentEndsItsFuseWithoutCountChange) {
    SpawnLog log;
    StandInTemplate("Detonator_Rocket_Korr", log);
    eng::SceneObject present = engine.CreateObject("Present(Clone)");
    present.AddComponent<game::Present>();
    // 4.5 s falls between the bursts at 4 and 5, so exactly one is logged before the present is
    // destroyed.
    Seconds(4.5);
    engine.Destroy(present);
    // The counter is set after the destroy call, so any later change could only come from a fuse
    // that was still running.
    game::createCube::materialCounter = 7;
    Seconds(10);
    EXPECT_EQ(log.times.size(), 1u);
    EXPECT_EQ(game::createCube::materialCounter, 7);
}

TEST_F(BlastTest, MissileHittingThreeObjectsInOneFrameDetonatesAtEachFirstIntersection) {
    SpawnLog log;
    StandInTemplate("Detonator_Rocket_Korr", log);
    std::vector<eng::SceneObject> boxes;
    for (int i = 0; i < 3; ++i)
        boxes.push_back(MakeBox("Box", {static_cast<float>(i) * 4, 0, 0}, "Untagged", false));
    eng::SceneObject missile = engine.CreateObject("Missile(Clone)");
    auto ps = missile.AddComponent<eng::ParticleSystem>();
    // Nothing is emitted by itself; the four particles below are the only ones.
    ps->playOnAwake = false;
    ps->collision = true;
    // A particle loses its whole lifetime on impact, so it cannot bounce and hit again.
    ps->lifetimeLoss = 1;
    ps->sendCollisionMessages = true;
    ps->startLifetimeMin = ps->startLifetimeMax = 5;
    auto controller = missile.AddComponent<game::MissileControler>();
    Frames(1);
    // Two particles on the first box, one on each of the others, all arriving in the same frame.
    for (float x : {0.0f, 0.2f, 4.0f, 8.0f}) ps->EmitParticle({x, 0.6f, 0}, {0, -30, 0});
    Frames(1);
    // Four hits give three detonations, one per object struck. On the first box the particle at x
    // = 0 counts and the one at 0.2 does not, as the x check below confirms.
    ASSERT_EQ(log.positions.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(log.positions[i].x, i * 4.0f, 1e-4f);
        EXPECT_NEAR(log.positions[i].y, 0.5f, 1e-3f) << "on the top face";
    }
    EXPECT_EQ(controller->detonationCount(), 3);
}

TEST_F(BlastTest, MissileHitWithoutEventsDetonatesAtTheLastImpact) {
    SpawnLog log;
    StandInTemplate("Detonator_Rocket_Korr", log);
    eng::SceneObject missile = engine.CreateObject("Missile(Clone)");
    missile.AddComponent<eng::ParticleSystem>()->playOnAwake = false;
    auto controller = missile.AddComponent<game::MissileControler>();
    Frames(1);
    // The message is sent by hand, with no particle impact behind it. The detonation must then use
    // the missile's last known impact, still (0, 0, 0) here, and not the position of the object
    // passed in.
    controller->OnParticleCollision(MakeBox("Elsewhere", {5, 5, 5}));
    Frames(1);
    ASSERT_EQ(log.positions.size(), 1u);
    EXPECT_EQ(log.positions[0], Vector3(0, 0, 0));
}

TEST_F(BlastTest, BombCraftMissileUsesTheCraftDetonation) {
    SpawnLog rocket, craft;
    StandInTemplate("Detonator_Rocket_Korr", rocket);
    StandInTemplate("DetonatorCraft_Korr", craft);
    MakeBox("Target", {0, 0, 0}, "Untagged", false);
    eng::SceneObject bomb = engine.CreateObject("Bomb(Clone)");
    auto ps = bomb.AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->collision = true;
    ps->sendCollisionMessages = true;
    // This flag alone selects the craft template; both templates are registered so that a wrong
    // choice shows up in the other log.
    bomb.AddComponent<game::MissileControler>()->isBombCraft = true;
    Frames(1);
    // At 200 units per second the particle covers 3.3 units in a frame, enough to get from y = 2
    // to the box top at 0.5 in the single frame that follows.
    ps->EmitParticle({0, 2, 0}, {0, -200, 0});
    Frames(1);
    EXPECT_EQ(craft.positions.size(), 1u);
    EXPECT_EQ(rocket.positions.size(), 0u);
}

// The object's full name decides the request, "(Clone)" included: plain "Detonator" sends nothing,
// and neither does the rocket clone.
struct EffectCase {
    const char* name;
    bool shakeOn;
    std::vector<std::string> expected;
};

class BlastEffectShakeTest : public BlastTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(BlastEffectShakeTest, ShakesByTemplateNameAlsoInCinemaMode) {
    const EffectCase c = GetParam();
    game::GlobalVariables::isShakeCamera = c.shakeOn;
    // Cinema mode silences the shake of ExplosionForce but not of this component, so it is on for
    // all cases, and only the shake setting and the name decide.
    game::StageManager::isCinemaMode = true;
    engine.CreateObject(c.name).AddComponent<game::BlastEffect>();
    Frames(1);
    EXPECT_EQ(shaker->modes, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Names, BlastEffectShakeTest,
                         ::testing::Values(EffectCase{"Detonator(Clone)", false, {}},
                                           EffectCase{"Detonator(Clone)", true, {"Normal"}},
                                           EffectCase{"DetonatorCraft(Clone)", true, {"Normal"}},
                                           EffectCase{"Detonator-Tiny(Clone)", true, {"Missile"}},
                                           EffectCase{"DetonatorMissileCraft(Clone)", true, {"Missile"}},
                                           EffectCase{"Detonator", true, {}},
                                           EffectCase{"Detonator_Rocket_Korr(Clone)", true, {}}));

// Four objects cover the ways a lifetime can run: exploding on start, being set off by another
// component, never exploding, and a destroyTime of 0, which means the object stays.
TEST_F(BlastTest, EffectObjectLeavesDestroyTimeAfterItsLastExplosion) {
    eng::SceneObject exploding = engine.CreateObject("Detonator(Clone)");
    exploding.AddComponent<game::BlastEffect>()->destroyTime = 2;
    eng::SceneObject craft = engine.CreateObject("DetonatorMissileCraft(Clone)");
    auto idle = craft.AddComponent<game::BlastEffect>();
    idle->explodeOnStart = false;
    idle->destroyTime = 3;
    craft.AddComponent<game::DetonatorMissileCraft>();
    eng::SceneObject never = engine.CreateObject("Detonator(Clone)");
    auto neverBlast = never.AddComponent<game::BlastEffect>();
    neverBlast->explodeOnStart = false;
    eng::SceneObject forever = engine.CreateObject("Detonator(Clone)");
    forever.AddComponent<game::BlastEffect>()->destroyTime = 0;
    // The checks bracket each deadline: 1.9 s and 2.1 s around the 2 s effect, then 3.1 s for the
    // one with 3 s.
    Seconds(1.9);
    EXPECT_TRUE(exploding);
    Seconds(0.2);
    EXPECT_FALSE(exploding);
    EXPECT_TRUE(craft);
    Seconds(1);
    EXPECT_FALSE(craft) << "the missile-craft effect starts its own clock";
    EXPECT_TRUE(never);
    // An effect that has not exploded reports 1000 here, so its lifetime has not begun to run.
    EXPECT_FLOAT_EQ(neverBlast->lastExplosionTime(), 1000);
    EXPECT_TRUE(forever);
}

TEST_F(BlastTest, TargetSurvivesTwoLaserPulsesAndDiesAtTheThird) {
    SpawnLog wrecks, bursts;
    StandInTemplate("Wreck", wrecks);
    StandInTemplate("Burst", bursts);
    eng::SceneObject target = MakeBox("Target", {3, 1, 2}, "EnemyRay", false);
    target.SetRotation(eng::Quaternion::Euler(0, 30, 0));
    auto ray = target.AddComponent<game::EnemyRay>();
    ray->destroyOB = engine.FindTemplate("Wreck");
    ray->destroyParticle = engine.FindTemplate("Burst");
    game::createCube::materialCounter = 2;
    Frames(1);
    // The default hp is used: 80 damage leaves the target alive and 120 kills it.
    ray->ApplyDamage(40);
    ray->ApplyDamage(40);
    EXPECT_TRUE(target);
    EXPECT_FALSE(ray->isDeadNow());
    ray->ApplyDamage(40);
    // This hit comes before the dead target has been removed. It must not add a second wreck or
    // burst, or lower the counter again.
    ray->ApplyDamage(40);  // after death: ignored
    Frames(2);
    EXPECT_FALSE(target);
    ASSERT_EQ(wrecks.positions.size(), 1u);
    EXPECT_EQ(wrecks.positions[0], Vector3(3, 1, 2));
    EXPECT_EQ(bursts.positions.size(), 1u);
    EXPECT_EQ(game::createCube::materialCounter, 1);
}

TEST_F(BlastTest, TargetFlashRestartsFromBlackOnEveryHitAndEndsBlack) {
    eng::SceneObject target = MakeBox("Target", {0, 0, 0}, "EnemyRay", false);
    auto renderer = target.AddComponent<eng::MeshRenderer>();
    auto ray = target.AddComponent<game::EnemyRay>();
    // The high hp keeps the five hits of 1 from killing the target and ending the flash early.
    ray->hp = 1000;
    ray->_renderer = renderer;
    Frames(1);
    auto flash = [&] { return renderer->GetColor("_AdditiveColor"); };
    for (int hit = 0; hit < 5; ++hit) {
        Frames(4);  // somewhere inside the previous flash
        ray->ApplyDamage(1);
        // No frame runs between the hit and this check, so the damage call itself has to reset the
        // colour. Otherwise the brightness of the earlier flash would carry over.
        EXPECT_EQ(flash(), eng::Color::Black()) << "a new flash starts from black (hit " << hit << ")";
        Frames(3);
        EXPECT_GT(flash().r, 0.2f) << "and brightens (hit " << hit << ")";
    }
    Seconds(0.5);
    EXPECT_EQ(flash(), eng::Color::Black());
}

// An explosive that stays in the world is not thrown by its own detonations; what lies beside it is.
TEST_F(BlastTest, OwnDetonationsPushNeighboursButNotTheExplosive) {
    MakeFloor();
    for (const char* name : {"Detonator_Rocket_Korr", "DetonatorCraft_Korr"}) {
        eng::SceneObject t = engine.CreateTemplate(name);
        t.AddComponent<eng::AudioSource>();
        auto force = t.AddComponent<game::ExplosionForce>();
        force->radius = 8;
        force->power = 60;
        force->upwardsBias = 1;
    }
    eng::SceneObject present = MakeBox("Present(Clone)", {0, 0.5f, 0});
    present.GetComponent<eng::Rigidbody>()->SetUseGravity(true);
    present.AddComponent<game::Present>();
    // Twenty units separate the two setups, well outside the blast radius of 8, so neither
    // explosive is moved by the other's blast.
    eng::SceneObject tnt = MakeBox("TNT(Clone)", {20, 0.5f, 0}, "Craft");
    tnt.GetComponent<eng::Rigidbody>()->SetUseGravity(true);
    tnt.AddComponent<game::TNT>();
    // Neighbours have gravity off and stand 2 units away, so once pushed they keep drifting and
    // pass the 5-unit mark easily.
    eng::SceneObject presentNeighbour = MakeBox("Neighbour", {2, 0.5f, 0});
    eng::SceneObject tntNeighbour = MakeBox("Neighbour", {22, 0.5f, 0});
    Frames(1);
    tnt.GetComponent<game::TNT>()->ExplodeTNT();
    // By 3 s the fuse has burnt out, but the block is still there: it leaves 4 s after its
    // detonation, which is 4.5 s at the earliest.
    Seconds(3);
    ASSERT_TRUE(tnt);
    EXPECT_LT(tnt.position().y, 2.0f) << "the TNT block stays on the floor through its own blast";
    EXPECT_GT(eng::Vector3::Distance(tntNeighbour.position(), {22, 0.5f, 0}), 5.0f);
    // This ends at about 12 s, after most of the bursts but before the last ones at 13, when the
    // present would be gone and its position could not be read.
    Seconds(9);  // ten bursts by 13 s
    ASSERT_TRUE(present);
    EXPECT_LT(present.position().y, 2.0f) << "the present stays on the floor through its bursts";
    EXPECT_GT(eng::Vector3::Distance(presentNeighbour.position(), {2, 0.5f, 0}), 5.0f);
}

}  // namespace
}  // namespace blasttest
