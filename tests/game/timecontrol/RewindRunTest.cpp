// Rewind and instant replay in the real game scene, headless: holding R brings earlier poses back and
// letting go goes on from them; the replay of a blast leaves the live scene exactly as it found it;
// recording changes nothing; a scene load is as far back as a rewind goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"
#include "game/destruction/DetonationNames.h"
#include "game/timecontrol/InstantReplay.h"
#include "game/timecontrol/RewindController.h"
#include "support/GameRunSupport.h"

namespace {

using gametest::GameRun;

/// A pile of boxes in front of the camera and a few balls flying at it.
std::vector<eng::SceneObject> BuildPile(eng::Engine& e) {
    std::vector<eng::SceneObject> out;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 3; ++z) {
                eng::SceneObject b = eng::CreatePrimitive(e, eng::PrimitiveType::Cube, nullptr, "PileBox");
                b.SetPosition({static_cast<float>(x) * 1.05f - 1.5f, 0.5f + static_cast<float>(y) * 1.02f,
                               6 + static_cast<float>(z) * 1.05f});
                b.AddComponent<eng::Rigidbody>();
                out.push_back(b);
            }
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject ball = eng::CreatePrimitive(e, eng::PrimitiveType::Sphere, nullptr, "PileBall");
        ball.SetPosition({-8.0f + static_cast<float>(i) * 8, 6, 2});
        auto rb = ball.AddComponent<eng::Rigidbody>();
        rb->SetVelocity({static_cast<float>(1 - i) * 4, 2, 6});
        out.push_back(ball);
    }
    return out;
}

struct Pose {
    eng::Vector3 position, velocity;
    eng::Quaternion rotation;
    bool sleeping = false;
};

std::vector<Pose> Poses(const std::vector<eng::SceneObject>& objects) {
    std::vector<Pose> out;
    for (eng::SceneObject o : objects) {
        Pose p;
        if (o) {
            p.position = o.localPosition();
            p.rotation = o.localRotation();
            if (auto rb = o.GetComponent<eng::Rigidbody>()) {
                p.velocity = rb->velocity();
                p.sleeping = rb->IsSleeping();
            }
        }
        out.push_back(p);
    }
    return out;
}

bool SameBits(const Pose& a, const Pose& b) {
    return std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0 &&
           std::memcmp(&a.velocity, &b.velocity, sizeof a.velocity) == 0 && a.sleeping == b.sleeping;
}

game::RewindController& Recorder(GameRun& run) {
    return *run.engine->Find("TimeControl").GetComponent<game::RewindController>();
}

game::InstantReplay& Replay(GameRun& run) {
    return *run.engine->FindWithTag("Camera").GetComponent<game::InstantReplay>();
}

void Blast(GameRun& run, eng::Vector3 at) {
    ASSERT_TRUE(run.engine->Instantiate(game::kRocketDetonation, at, eng::Quaternion::Identity()));
}

TEST(RewindRunTest, HoldingRewindBringsEarlierPosesBackAndLettingGoGoesOnFromThem) {
    GameRun run;
    eng::Engine& e = *run.engine;
    std::vector<eng::SceneObject> pile = BuildPile(e);
    run.Frames(30);
    Blast(run, {0, 0.5f, 5});
    run.Frames(60);
    const std::vector<Pose> earlier = Poses(pile);
    const int counterEarlier = game::createCube::materialCounter;
    run.Frames(30);
    // Made after the moment the rewind goes back to: it goes away again.
    eng::SceneObject late = eng::CreatePrimitive(e, eng::PrimitiveType::Cube, nullptr, "LateBox");
    late.SetPosition({4, 3, 8});
    late.AddComponent<eng::Rigidbody>();
    game::createCube::materialCounter += 1;
    run.Frames(60);

    // The frame the key goes down still runs live; each frame held after it goes back one recorded
    // frame at 60 frames per second: real speed.
    run.KeyDown("R");
    run.Frames(1 + 91);
    ASSERT_TRUE(Recorder(run).rewinding());
    EXPECT_EQ(e.time().timeScale(), 0);
    EXPECT_NEAR(Recorder(run).secondsBack(), 91 / 60.0, 1e-3);
    const std::vector<Pose> shown = Poses(pile);
    int moved = 0;
    for (size_t i = 0; i < pile.size(); ++i) {
        EXPECT_LT(eng::Vector3::Distance(shown[i].position, earlier[i].position), 1e-3f) << i;
        moved += eng::Vector3::Distance(shown[i].position, Poses({pile[i]})[0].position) > 0;
    }
    EXPECT_FALSE(late.GetComponent<eng::MeshRenderer>()->enabled()) << "not there yet: hidden";

    run.KeyUp("R");
    run.Frames(1);
    EXPECT_FALSE(Recorder(run).rewinding());
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_TRUE(!late || late.isDestroying());
    EXPECT_EQ(game::createCube::materialCounter, counterEarlier);
    // The bodies go on with the speeds they had: one frame later each is where that speed takes it.
    const std::vector<Pose> after = Poses(pile);
    int fast = 0;
    for (size_t i = 0; i < pile.size(); ++i) {
        if (earlier[i].sleeping || earlier[i].velocity.Magnitude() < 3) continue;
        ++fast;
        eng::Vector3 expected = earlier[i].position + earlier[i].velocity * (1.0f / 60);
        EXPECT_LT(eng::Vector3::Distance(after[i].position, expected),
                  0.05f + earlier[i].velocity.Magnitude() * 0.02f)
            << i;
    }
    EXPECT_GT(fast, 3) << "the blast left bodies flying at the moment rewound to";
    run.Frames(5);
    EXPECT_GT(Recorder(run).buffer().frameCount(), 5);
}

TEST(RewindRunTest, BodiesDestroyedWithinTheWindowComeBack) {
    GameRun run;
    eng::Engine& e = *run.engine;
    std::vector<eng::SceneObject> pile = BuildPile(e);
    run.Frames(1);  // the controller starts the count afresh on its first frame
    game::createCube::materialCounter = static_cast<int>(pile.size());
    run.Frames(59);
    const eng::Vector3 where = pile[5].position();
    // Removed as the clean-up volume or the delete mode would: gone, and the count drops.
    e.Destroy(pile[5]);
    game::createCube::materialCounter -= 1;
    run.Frames(30);
    ASSERT_FALSE(pile[5]);
    EXPECT_EQ(run.CountNamed("PileBox"), 35);

    run.KeyDown("R");
    run.Frames(1 + 40);
    EXPECT_EQ(run.CountNamed("PileBox"), 36) << "made again from the copy kept as it went";
    run.KeyUp("R");
    run.Frames(1);
    std::vector<eng::SceneObject> boxes = run.Named("PileBox");
    ASSERT_EQ(boxes.size(), 36u);
    float nearest = 1e9f;
    for (eng::SceneObject b : boxes) nearest = std::min(nearest, eng::Vector3::Distance(b.position(), where));
    EXPECT_LT(nearest, 0.05f);
    EXPECT_EQ(game::createCube::materialCounter, static_cast<int>(pile.size())) << "all back, and counted";
}

TEST(RewindRunTest, TurretsAndLimitedPropsDeletedAndBroughtBackAreCountedAgain) {
    // A turret and a tornado (limited to two) placed, deleted, then rewound to before the deletes.
    GameRun run;
    run.Frames(30);
    game::createCube& c = run.controller();
    run.Click("ModeTurret");
    run.Tap({640, 470});
    c.PropsModeSelect(1, 53);
    run.Tap({420, 520});
    run.Frames(30);
    game::TurretManager& turrets = *c.turretManager;
    ASSERT_EQ(turrets.turretCount, 1);
    ASSERT_EQ(c.props2Count[53], 1);
    run.Click("ModeDelete");
    run.Tap({640, 470});
    run.Tap({420, 520});
    run.Frames(10);
    ASSERT_EQ(run.CountNamed("Turret(Clone)") + run.CountNamed("Tornado(Clone)"), 0);
    ASSERT_EQ(turrets.turretCount, 0);

    run.KeyDown("R");
    run.Frames(20);
    run.KeyUp("R");
    run.Frames(2);
    ASSERT_EQ(run.CountNamed("Turret(Clone)"), 1);
    ASSERT_EQ(run.CountNamed("Tornado(Clone)"), 1);
    EXPECT_EQ(turrets.turretCount, 1);
    EXPECT_EQ(turrets.Turrets().size(), 1u) << "the turret is the manager's again (weapon, firing)";
    EXPECT_EQ(c.props2Count[53], 1);

    // Rewound to before it was placed, the turret goes and no longer counts.
    run.KeyDown("R");
    run.Frames(200);
    run.KeyUp("R");
    run.Frames(2);
    EXPECT_EQ(run.CountNamed("Turret(Clone)") + run.CountNamed("Tornado(Clone)"), 0);
    EXPECT_EQ(turrets.turretCount, 0);
    EXPECT_EQ(c.props2Count[53], 0);
}

TEST(RewindRunTest, InstantReplayOfABlastLeavesTheLiveSceneExactlyAsItWas) {
    // Two runs of the same scene: the first replays the blast, the second does not even record.
    GameRun run, twin;
    std::vector<eng::SceneObject> pile = BuildPile(*run.engine), twinPile = BuildPile(*twin.engine);
    Recorder(twin).SetEnabled(false);
    for (GameRun* r : {&run, &twin}) {
        r->Frames(30);
        Blast(*r, {0, 0.5f, 5});
        r->Frames(40);
    }
    eng::SceneObject rig = run.engine->FindWithTag("Camera");
    const eng::Vector3 rigPosition = rig.localPosition();
    ASSERT_TRUE(Replay(run).canReplay());

    // The frame T goes down in still runs live; the replay holds the scene from its end on.
    run.KeyDown("T");
    run.Frames(1);
    twin.Frames(1);
    run.KeyUp("T");
    run.Frames(60);
    ASSERT_TRUE(Replay(run).replaying());
    EXPECT_EQ(run.engine->time().timeScale(), 0);
    EXPECT_GE(eng::Vector3::Distance(rig.position(), Replay(run).blastCentre()), 15.9f);
    // Sixty frames at 0.4 speed show 0.4 s of the recording.
    EXPECT_NEAR(Replay(run).replayedSeconds(), 0.4, 0.02);
    const std::vector<Pose> live = Poses(twinPile);
    int away = 0;
    for (size_t i = 0; i < pile.size(); ++i)
        away += eng::Vector3::Distance(pile[i].localPosition(), live[i].position) > 0.05f;
    EXPECT_GT(away, 5) << "the replay shows the bodies where they were, not where they are";

    // The recording began half a second before the blast: all its 71 frames are shown at 0.4 speed,
    // then the replay ends by itself.
    int frames = 0;
    while (Replay(run).replaying() && frames < 400) {
        run.Frames(1);
        ++frames;
    }
    EXPECT_FALSE(Replay(run).replaying());
    EXPECT_NEAR(frames, 70 / 0.4 - 61, 3);
    EXPECT_EQ(run.engine->time().timeScale(), 1);
    const eng::Vector3 rigBack = rig.localPosition();
    EXPECT_EQ(std::memcmp(&rigPosition, &rigBack, sizeof rigPosition), 0);
    std::vector<Pose> a = Poses(pile);
    for (size_t i = 0; i < pile.size(); ++i) EXPECT_TRUE(SameBits(a[i], live[i])) << "body " << i;

    // And it goes on exactly as the run that never recorded nor replayed anything.
    run.Frames(90);
    twin.Frames(90);
    a = Poses(pile);
    const std::vector<Pose> b = Poses(twinPile);
    for (size_t i = 0; i < pile.size(); ++i) EXPECT_TRUE(SameBits(a[i], b[i])) << "body " << i;
}

TEST(RewindRunTest, ASceneLoadIsAsFarBackAsTheRewindButtonGoes) {
    GameRun run;
    BuildPile(*run.engine);
    run.Frames(120);
    run.engine->scenes().LoadScene(run.engine->scenes().activeSceneIndex());
    run.Frames(30);
    eng::Rect r = run.engine->ui().ScreenRect(run.engine->ui().FindPressable("Rewind"));
    ASSERT_GT(r.width, 0);
    run.Down(r.center());
    run.Frames(60);
    ASSERT_TRUE(Recorder(run).rewinding());
    // Thirty frames and the one the button went down in were recorded since the load.
    EXPECT_LE(Recorder(run).secondsBack(), 31 / 60.0 + 1e-3);
    EXPECT_EQ(Recorder(run).buffer().viewFrame(), 0);
    run.Up();
    run.Frames(1);
    EXPECT_FALSE(Recorder(run).rewinding());
}

}  // namespace
