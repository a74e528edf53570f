// The blast: delay in game time, shake requests, the tag steps, the force step and the sound choice.

#include "engine_api/AnimalAgent.h"
#include "engine_api/RigidDemolition.h"
#include "game/destruction/EnemyRay.h"
#include "game/destruction/TNT.h"
#include "tests/game/destruction/ExplosionFixture.h"

namespace blasttest {
namespace {

using eng::Vector3;
using game::ExplosionForce;

// Delays count in game time while frames count real time at 60 per second. A delay of 1.5 s takes
// 90 frames at scale 1, but 180 at scale 0.5, where each frame adds only 1/120 s. A delay of 0 or
// below fires on frame 1.
struct DelayCase {
    float delay, timeScale;
    int expectedFrame;  // the first frame (of 60 per real second) on which the blast has fired
};

class ExplosionDelayTest : public BlastTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(ExplosionDelayTest, FiresOnTheFirstFrameTheDelayHasPassedInGameTime) {
    const DelayCase c = GetParam();
    engine.time().SetTimeScale(c.timeScale);
    auto blast = MakeBlast({0, 0, 0});
    // The delay is set after the component is added but before the first frame runs, which is when
    // the blast would otherwise fire.
    blast->_explodeDelay = c.delay;
    int firedAt = 0;
    // The loop ends at the first frame with a shot. The 400-frame limit leaves room for the
    // slowest case, 180, and a blast that never fires leaves firedAt at 0, which matches no
    // expected frame.
    for (int frame = 1; frame <= 400 && !firedAt; ++frame) {
        engine.RunFrame();
        if (blast->fireCount() > 0) firedAt = frame;
    }
    EXPECT_EQ(firedAt, c.expectedFrame);
    EXPECT_FALSE(blast->delayedExplosionStarted());
    // Firing resets the delay to 0, and this holds for the row that starts at -1 as well.
    EXPECT_EQ(blast->_explodeDelay, 0);
    Frames(30);
    EXPECT_EQ(blast->fireCount(), 1) << "a blast fires once";
}

INSTANTIATE_TEST_SUITE_P(Delays, ExplosionDelayTest,
                         ::testing::Values(DelayCase{0, 1, 1}, DelayCase{1.5f, 1, 90},
                                           DelayCase{1.5f, 0.5f, 180}, DelayCase{-1, 1, 1}));

TEST_F(BlastTest, TimeScaleZeroFreezesTheCountdown) {
    engine.time().SetTimeScale(0);
    auto blast = MakeBlast({0, 0, 0});
    blast->_explodeDelay = 0.1f;
    // These 120 frames are two real seconds, twenty times the delay, yet add no game time. The
    // countdown must have started and be waiting, not have been skipped.
    Frames(120);
    EXPECT_EQ(blast->fireCount(), 0);
    EXPECT_TRUE(blast->delayedExplosionStarted());
}

// An empty expected list means no request may reach the rig at all. The Tiny mode sends the name
// "Missile", and 7, which is no named mode, sends nothing even with shake on.
struct ShakeCase {
    ExplosionForce::ShakeMode mode;
    bool shakeOn, cinema;
    std::vector<std::string> expected;
};

class ExplosionShakeTest : public BlastTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ExplosionShakeTest, SendsTheProfileNameOnlyWithShakeOnAndOutsideCinemaMode) {
    const ShakeCase c = GetParam();
    // Both switches are static and outlive a single test, so each case sets the two of them before
    // the blast's first frame.
    game::GlobalVariables::isShakeCamera = c.shakeOn;
    game::StageManager::isCinemaMode = c.cinema;
    MakeBlast({0, 0, 0})->shakeMode = c.mode;
    Frames(1);
    EXPECT_EQ(shaker->modes, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ExplosionShakeTest,
    ::testing::Values(ShakeCase{ExplosionForce::ShakeMode::Tiny, true, false, {"Missile"}},
                      ShakeCase{ExplosionForce::ShakeMode::Normal, true, false, {"Normal"}},
                      ShakeCase{ExplosionForce::ShakeMode::Nuke, true, false, {"Nuke"}},
                      ShakeCase{static_cast<ExplosionForce::ShakeMode>(7), true, false, {}},
                      ShakeCase{ExplosionForce::ShakeMode::Nuke, false, false, {}},
                      ShakeCase{ExplosionForce::ShakeMode::Normal, true, true, {}}));

// Both blocks sit 2 units from their own blast and start without a body, so the craft flag is the
// only difference that matters. The pairs are about 30 units apart and the radius is 10, so
// neither blast reaches the other's block.
TEST_F(BlastTest, CraftBombFreesAndPushesACraftBlockInTheSamePassANormalBlastDoesNot) {
    eng::SceneObject freed = MakeBox("Block", {2, 0, 0}, "Craft", false);
    eng::SceneObject kept = MakeBox("Block", {-30, 0, 0}, "Craft", false);
    // With gravity off, any speed a body gains comes from the blast.
    engine.physics().SetGravity({0, 0, 0});
    MakeBlast({0, 0, 0}, 10, 20, true);
    MakeBlast({-32, 0, 0}, 10, 20, false);
    Frames(1);
    auto rb = freed.GetComponent<eng::Rigidbody>();
    // The frame that adds the body must also push it, so the body is checked for before its
    // velocity is read.
    ASSERT_TRUE(rb);
    EXPECT_EQ(rb->interpolation(), eng::RigidbodyInterpolation::Interpolate);
    EXPECT_GT(rb->velocity().x, 1) << "pushed away in the pass that freed it";
    EXPECT_FALSE(kept.GetComponent<eng::Rigidbody>());
    EXPECT_EQ(kept.position(), Vector3(-30, 0, 0));
}

TEST_F(BlastTest, CraftBombLightsTntOnceEvenWhenTwoBlastsReachIt) {
    SpawnLog log;
    StandInTemplate("DetonatorCraft_Korr", log);
    eng::SceneObject tnt = MakeBox("TNT(Clone)", {1, 0, 0}, "Craft", false);
    tnt.AddComponent<game::TNT>();
    eng::SceneObject other = MakeBox("Crate", {-1, 0, 0}, "Craft", false);
    other.AddComponent<game::TNT>();  // a fuse on a block whose name does not say TNT is never lit
    // Two blasts reach the block in one frame and a third comes while the fuse is burning. Only
    // the first may light it.
    MakeBlast({0, 0, 0}, 5, 1, true);
    MakeBlast({0, 0.5f, 0}, 5, 1, true);
    Frames(1);
    EXPECT_TRUE(tnt.GetComponent<game::TNT>()->isLit());
    EXPECT_FALSE(other.GetComponent<game::TNT>()->isLit());
    MakeBlast({0, 0, 0}, 5, 1, true);
    // Three seconds outlast the longest fuse of 1.4 s, so a second detonation would have shown up
    // in the log by now.
    Seconds(3);
    EXPECT_EQ(log.times.size(), 1u) << "one fuse, one detonation";
}

TEST_F(BlastTest, AnimalsTakeDamageByDistanceAndFromANuke) {
    struct Case {
        float distance;
        const char* blastName;
        float expectedDamage;
    };
    // All four blasts have radius 10. An ordinary one does 20 damage at 6.9 units and none at 7.0,
    // so damage stops short of the radius. One named "NUKE" does 100 at both 7.0 and 9.5; the
    // object's name alone makes the difference.
    const Case cases[] = {{6.9f, "Blast", 20}, {7.0f, "Blast", 0}, {7.0f, "NUKE", 100}, {9.5f, "NUKE", 100}};
    float z = 0;
    std::vector<eng::Ref<eng::AnimalAgent>> agents;
    for (const Case& c : cases) {
        eng::SceneObject animal = MakeBox("Animal", {c.distance, 0, z}, "Animal", false);
        agents.push_back(animal.AddComponent<eng::AnimalAgent>());
        MakeBlast({0, 0, z}, 10, 1, false, c.blastName);
        // Steps of 40 along z keep each animal out of the other blasts' radius of 10.
        z += 40;
    }
    Frames(1);
    for (size_t i = 0; i < agents.size(); ++i)
        EXPECT_FLOAT_EQ(agents[i]->damageTaken(), cases[i].expectedDamage) << "case " << i;
}

TEST_F(BlastTest, AnAnimalWithABodyIsPushedToo) {
    engine.physics().SetGravity({0, 0, 0});
    eng::SceneObject animal = MakeBox("Animal", {3, 0, 0}, "Animal");
    auto agent = animal.AddComponent<eng::AnimalAgent>();
    MakeBlast({0, 0, 0}, 10, 20);
    Frames(1);
    EXPECT_FLOAT_EQ(agent->damageTaken(), 20);
    EXPECT_GT(animal.GetComponent<eng::Rigidbody>()->velocity().x, 1);
}

// The push is applied per collider found, to the body on that collider's own object. Two colliders
// on one object give twice the speed, and a collider on a child gives its parent's body nothing.
// All three objects stand 3 units from the blast, so their speeds can be compared directly.
TEST_F(BlastTest, ForceActsOnTheCollidersOwnObjectOnceForEachOfItsColliders) {
    engine.physics().SetGravity({0, 0, 0});
    // A body with two colliders on itself, and a body whose only collider sits on a child.
    eng::SceneObject twice = MakeBox("Twice", {3, 0, 0});
    twice.AddComponent<eng::SphereCollider>();
    eng::SceneObject once = MakeBox("Once", {0, 0, 3});
    eng::SceneObject parent = engine.CreateObject("Parent");
    parent.SetPosition({-3, 0, 0});
    parent.AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    eng::SceneObject child = engine.CreateObject("Child", parent);
    child.AddComponent<eng::BoxCollider>();
    MakeBlast({0, 0, 0}, 10, 10);
    Frames(1);
    float vTwice = twice.GetComponent<eng::Rigidbody>()->velocity().Magnitude();
    float vOnce = once.GetComponent<eng::Rigidbody>()->velocity().Magnitude();
    EXPECT_NEAR(vTwice, 2 * vOnce, 0.1f * vOnce);
    EXPECT_LT(parent.GetComponent<eng::Rigidbody>()->velocity().Magnitude(), 1e-4f);
}

TEST_F(BlastTest, BreakablePieceOfAConnectedClusterIsDetachedOtherKindsAreNot) {
    engine.physics().SetGravity({0, 0, 0});
    // Pieces sit at local x 0, 1 and 2, so with the root at 0.5 the unit boxes span 0 to 1, 1 to 2
    // and 2 to 3. A blast at -1 with radius 1.8 reaches x = 0.8, which touches the first box
    // alone.
    auto makeRow = [&](Vector3 at, eng::DemolitionObjectType type) {
        eng::SceneObject root = engine.CreateObject("Row");
        root.SetPosition(at);
        root.AddComponent<eng::Rigidbody>()->SetUseGravity(false);
        auto d = root.AddComponent<eng::RigidDemolition>();
        d->objectType = type;
        for (int i = 0; i < 3; ++i) {
            eng::SceneObject p = engine.CreateObject("Piece", root);
            p.SetTag("Breakable");
            p.SetLocalPosition({static_cast<float>(i), 0, 0});
            p.AddComponent<eng::BoxCollider>();
        }
        return root;
    };
    eng::SceneObject cluster = makeRow({0.5f, 0, 0}, eng::DemolitionObjectType::ConnectedCluster);
    eng::SceneObject mesh = makeRow({0.5f, 0, 40}, eng::DemolitionObjectType::Mesh);
    Frames(1);
    // The piece is fetched before the blast, because detaching removes it from the child list and
    // index 0 would then be a different piece.
    eng::SceneObject hit = cluster.GetChild(0);
    MakeBlast({-1, 0, 0}, 1.8f, 10);  // reaches the first piece of each row only
    MakeBlast({-1, 0, 40}, 1.8f, 10);
    Frames(1);
    EXPECT_FALSE(hit.parent());
    ASSERT_TRUE(hit.GetComponent<eng::Rigidbody>());
    EXPECT_GT(hit.GetComponent<eng::Rigidbody>()->velocity().x, 0.5f) << "detached and pushed";
    EXPECT_EQ(cluster.childCount(), 2);
    // The Mesh row gets the same blast, 40 units away in z, and keeps all three pieces: the object
    // type decides whether a piece comes loose.
    EXPECT_EQ(mesh.childCount(), 3);
}

TEST_F(BlastTest, TargetTakesAHundredPerColliderAndDiesOnceInTwoBlasts) {
    SpawnLog wrecks;
    StandInTemplate("Wreck", wrecks);
    eng::SceneObject target = MakeBox("Target", {2, 0, 0}, "EnemyRay", false);
    auto ray = target.AddComponent<game::EnemyRay>();
    // Box and sphere each cost 100, so 250 falls to 50 and the target outlives the first blast.
    ray->hp = 250;
    ray->destroyOB = engine.FindTemplate("Wreck");
    target.AddComponent<eng::SphereCollider>();
    MakeBlast({0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(ray->hp, 50) << "two colliders, 100 each";
    game::createCube::materialCounter = 5;
    // Either of these two blasts is enough to kill at 50 hp. Both land in the same frame, so death
    // must be handled once: one wreck, and the counter goes from 5 to 4 rather than 3.
    MakeBlast({0, 0, 0});
    MakeBlast({0, 1, 0});
    Frames(2);
    EXPECT_FALSE(target);
    EXPECT_EQ(wrecks.times.size(), 1u);
    EXPECT_EQ(game::createCube::materialCounter, 4);
}

TEST_F(BlastTest, NearOrFarSoundByCameraDistanceAndPitchFollowsTimeScale) {
    eng::AudioClip nearClip = eng::AudioClip::FromSamples(std::vector<float>(800, 0.1f), 1, 8000, "near");
    eng::AudioClip farClip = eng::AudioClip::FromSamples(std::vector<float>(800, 0.1f), 1, 8000, "far");
    struct Case {
        float distance;
        bool near;
    };
    // The switch lies at 50 units from the camera: 49.9 still picks from the near list, 50.0
    // already from the far list. The lists differ in length, so the allowed index range differs
    // too.
    for (Case c : {Case{49.9f, true}, Case{50.0f, false}}) {
        auto blast = MakeBlast(cameraObject.position() + Vector3{c.distance, 0, 0}, 1, 0);
        blast->nearSounds = {nearClip};
        blast->farSounds = {farClip, farClip};
        Frames(1);
        EXPECT_EQ(blast->lastSoundWasNear(), c.near) << c.distance;
        EXPECT_GE(blast->lastClipIndex(), 0);
        EXPECT_LT(blast->lastClipIndex(), c.near ? 1 : 2);
    }
    auto delayed = MakeBlast({0, 0, 0});
    // A delay of 5 s keeps this blast from firing in the two frames below, so the pitch it shows
    // was set while it was still waiting.
    delayed->_explodeDelay = 5;
    engine.time().SetTimeScale(0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(delayed->gameObject().GetComponent<eng::AudioSource>()->pitch(), 0.5f)
        << "before the blast fires";
    auto silent = MakeBlast({0, 0, 0});  // empty lists: nothing to play, nothing breaks
    Frames(1);
    EXPECT_EQ(silent->lastClipIndex(), -1);
}

}  // namespace
}  // namespace blasttest
