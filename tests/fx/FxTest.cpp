// Engine-level tests of the effects layer with real physics: particle emission, life and collision
// events, connected-cluster demolition, animal agents and explosion visuals.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "engine/render/InstallGraphics.h"
#include "engine_api/AnimalAgent.h"
#include "engine_api/DemolitionManager.h"
#include "engine_api/Engine.h"
#include "engine_api/ExplosionEffect.h"
#include "engine_api/Graphics.h"
#include "engine_api/IAnimalDeathListener.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"
#include "support/Fixture.h"

namespace fxtest {
namespace {

using eng::SceneObject;
using eng::Vector3;

/// Records the objects it is told about by particle hits.
class HitListener : public eng::ComponentT<HitListener> {
  public:
    // One entry is added per call, in order, so a test can check both which objects were reported
    // and how often.
    std::vector<SceneObject> others;
    void OnParticleCollision(SceneObject other) override { others.push_back(other); }
};

// A fresh fixture is built for each test, so gravity, scene objects and quality levels set in one
// test never reach the next.
class FxTest : public ::testing::Test {
  protected:
    // Options() is static because it runs while the engine member is still being constructed.
    FxTest() : engine(Options()) {
        engine.log().SetEcho(false);
        eng::InstallPhysics(engine);
    }
    static eng::EngineOptions Options() { return testsupport::EngineOptionsFor("fx"); }
    void Frames(int n) { testsupport::Frames(engine, n); }
    void Seconds(double s) { testsupport::Seconds(engine, s); }
    // The box is 1 high and centred at y = -0.5, so its top face lies at y = 0. The tests read
    // heights from that plane.
    SceneObject MakeFloor() {
        SceneObject f = engine.CreateObject("Floor");
        f.SetPosition({0, -0.5f, 0});
        f.AddComponent<eng::BoxCollider>()->SetSize({100, 1, 100});
        return f;
    }
    // Callers change the returned system's fields before they run a frame, and those settings must
    // already hold in that first frame.
    eng::Ref<eng::ParticleSystem> MakeSystem(Vector3 at) {
        SceneObject o = engine.CreateObject("Particles");
        o.SetPosition(at);
        return o.AddComponent<eng::ParticleSystem>();
    }
    /// A structure of unit pieces at the given cells, bonded into one body on the root.
    SceneObject MakeStructure(const std::vector<Vector3>& cells, Vector3 at) {
        // The root carries the body and the demolition component, while the pieces carry only
        // colliders. Cells are offsets from the root, so cells one apart on a single axis share a
        // whole face.
        SceneObject root = engine.CreateObject("Structure");
        root.SetPosition(at);
        root.AddComponent<eng::Rigidbody>();
        root.AddComponent<eng::RigidDemolition>();
        for (Vector3 c : cells) {
            SceneObject p = engine.CreateObject("Piece", root);
            p.SetTag("Breakable");
            p.SetLocalPosition(c);
            p.AddComponent<eng::BoxCollider>();
        }
        return root;
    }
    eng::Engine engine;
};

TEST_F(FxTest, EmissionBurstsRateAndLifetime) {
    auto ps = MakeSystem({0, 0, 0});
    ps->duration = 1;
    // The bursts are listed out of time order; the one at 0 must still fire in the first frame.
    ps->bursts = {{0.5f, 7}, {0, 3}};
    ps->rateOverTime = 60;
    ps->startLifetimeMin = ps->startLifetimeMax = 0.75f;
    Frames(1);
    // The burst at 0 gives 3, and 60 per second over a 1/60 s frame adds 1.
    EXPECT_EQ(ps->particleCount(), 3 + 1);
    Seconds(0.5);
    // After 31 frames the rate has made 31 particles. The oldest is about 0.52 s old, short of its
    // 0.75 s life, so both bursts still count in full.
    EXPECT_NEAR(ps->particleCount(), 3 + 7 + 31, 1);
    Seconds(0.5);  // emission over at 1 s: the rate's last 0.75 s and the second burst are alive
    EXPECT_FALSE(ps->isPlaying());
    // The 45 is 60 per second times 0.75 s of life. The burst of 3 died at 0.75 s, while the 7
    // born at 0.5 s last until 1.25 s.
    EXPECT_NEAR(ps->particleCount(), 45 + 7, 2);
    // A particle born as emission ends at 1 s dies at 1.75 s, and about 1.82 s have run after this
    // step.
    Seconds(0.8);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(FxTest, GravityDragAndDirection) {
    engine.physics().SetGravity({0, -10, 0});
    auto ps = MakeSystem({0, 10, 0});
    // With automatic play off, the single particle from Emit is the one at index 0.
    ps->playOnAwake = false;
    ps->gravityModifier = 0.5f;
    ps->startLifetimeMin = ps->startLifetimeMax = 10;
    ps->startSpeedMin = ps->startSpeedMax = 4;
    ps->direction = {1, 0, 0};
    // Zero spread, together with equal minimum and maximum speed and life, leaves nothing random,
    // so the particle can be compared with exact motion.
    ps->spreadAngle = 0;
    ps->Emit(1);
    Seconds(1);
    const eng::Particle& p = ps->particles().at(0);
    EXPECT_NEAR(p.position.x, 4, 0.05f);
    // The modifier halves gravity from 10 to 5. After 1 s the fall is 0.5 * 5 * 1 = 2.5, giving y
    // = 7.5, and the downward speed is 5. The tolerance leaves room for the error of stepping
    // frame by frame.
    EXPECT_NEAR(p.position.y, 10 - 0.5f * 5 * 1, 0.1f);
    EXPECT_NEAR(p.velocity.y, -5, 0.01f);
}

TEST_F(FxTest, ColourAndSizeOverLifetime) {
    auto ps = MakeSystem({0, 0, 0});
    ps->colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.5f, {1, 0, 0, 1}}, {1, {0, 0, 0, 0}}};
    EXPECT_EQ(ps->ColorAt(0), eng::Color(1, 1, 1, 1));
    // A time between two keys is interpolated: 0.25 is halfway from white at 0 to red at 0.5, and
    // 0.75 is halfway from red to clear black. Times past the last key, such as 2, hold its
    // colour.
    EXPECT_EQ(ps->ColorAt(0.25f), eng::Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(ps->ColorAt(0.75f), eng::Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(ps->ColorAt(2), eng::Color(0, 0, 0, 0));
    ps->playOnAwake = false;
    ps->startSizeMin = ps->startSizeMax = 2;
    ps->sizeAtStart = 1, ps->sizeAtEnd = 3;
    ps->startLifetimeMin = ps->startLifetimeMax = 1;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    Frames(1);
    ps->Emit(1);
    Seconds(0.5);
    std::vector<eng::Billboard> boards;
    ps->AppendBillboards(boards);
    ASSERT_EQ(boards.size(), 1u);
    // The size over life multiplies the start size: halfway from 1 to 3 the factor is 2, so 2 * 2
    // = 4. At the same moment the colour has reached the red key, which leaves no green.
    EXPECT_NEAR(boards[0].size, 2 * 2.0f, 0.1f);
    EXPECT_NEAR(boards[0].color.g, 0, 0.05f);
}

TEST_F(FxTest, CollisionReportsEachHitObjectOnceWithItsIntersectionsToBothSides) {
    MakeFloor();
    SceneObject boxA = engine.CreateObject("A");
    boxA.SetPosition({0, 0.5f, 0});
    boxA.AddComponent<eng::BoxCollider>();
    auto onA = boxA.AddComponent<HitListener>();
    auto ps = MakeSystem({0, 5, 0});
    ps->playOnAwake = false;
    ps->collision = true;
    // A loss of 1 takes the whole life at the first contact, so each particle can hit only one
    // thing.
    ps->lifetimeLoss = 1;
    ps->sendCollisionMessages = true;
    ps->startLifetimeMin = ps->startLifetimeMax = 5;
    auto onSystem = ps->gameObject().AddComponent<HitListener>();
    Frames(1);
    // At 60 units per second a particle travels one unit in a 1/60 s frame. From 1.2 it would
    // reach 0.2, so it crosses the box's top at y = 1 within that frame. The third starts beside
    // the box at 0.3 and crosses the floor at 0.
    ps->EmitParticle({-0.3f, 1.2f, 0}, {0, -60, 0});
    ps->EmitParticle({0.3f, 1.2f, 0}, {0, -60, 0});
    ps->EmitParticle({5, 0.3f, 0}, {0, -60, 0});  // the floor
    Frames(1);
    // Three particles struck two objects. The two hits on A merge into one message, and the floor
    // gives the other.
    ASSERT_EQ(onSystem->others.size(), 2u);
    EXPECT_EQ(onSystem->others[0], boxA);
    EXPECT_EQ(onA->others, std::vector<SceneObject>{ps->gameObject()});
    std::vector<eng::ParticleCollisionEvent> events;
    // Events are kept per particle hit, unlike the messages, so A has two. They come in emission
    // order, which makes the first the one at x = -0.3.
    ASSERT_EQ(ps->GetCollisionEvents(boxA, events), 2);
    EXPECT_NEAR(events[0].intersection.x, -0.3f, 1e-4f);
    EXPECT_NEAR(events[0].intersection.y, 1.0f, 1e-3f);
    EXPECT_NEAR(events[0].normal.y, 1, 1e-3f);
    // The event holds the speed at impact, still close to the 60 it was emitted with, not what is
    // left afterwards.
    EXPECT_LT(events[0].velocity.y, -50);
    EXPECT_EQ(events[0].colliderComponent, boxA.GetComponent<eng::Collider>());
    EXPECT_EQ(ps->particleCount(), 0) << "lifetime loss 1: particles die on impact";
    Frames(1);
    EXPECT_EQ(ps->GetCollisionEvents(boxA, events), 0) << "events belong to the step that made them";
}

TEST_F(FxTest, ParticlesBounceOffTheFloorAndIgnoreTheirOwnObject) {
    MakeFloor();
    auto ps = MakeSystem({0, 2, 0});
    ps->gameObject().AddComponent<eng::SphereCollider>()->SetRadius(3);  // encloses the emitter
    ps->playOnAwake = false;
    ps->collision = true;
    ps->bounce = 0.5f;
    ps->startLifetimeMin = ps->startLifetimeMax = 5;
    Frames(1);
    // Moving 0.5 in one frame takes the particle from 0.2 through the floor at 0. It starts inside
    // the emitter's own sphere, which spans y = -1 to 5, so a hit on that sphere would spoil the
    // result. Half of 30 is about 15 upwards.
    ps->EmitParticle({0, 0.2f, 0}, {0, -30, 0});
    Frames(1);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_GT(ps->particles()[0].velocity.y, 10) << "bounced up at half speed";
    EXPECT_GE(ps->particles()[0].position.y, 0);
}

TEST_F(FxTest, DemolitionDetachesThePieceAndSplitsWhatNoLongerConnects) {
    // Without gravity the pieces stay put, so their positions can be compared exactly after the
    // split.
    engine.physics().SetGravity({0, 0, 0});
    // A row of five with a piece stacked on the second: detaching the third leaves {0, 1, top} and {3, 4}.
    SceneObject s =
        MakeStructure({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {1, 1, 0}}, {0, 5, 0});
    Frames(1);
    auto d = s.GetComponent<eng::RigidDemolition>();
    EXPECT_EQ(d->pieceCount(), 6);
    // The body's mass follows its pieces at 1 each: 6 here, and 3 once the structure has shrunk.
    EXPECT_FLOAT_EQ(s.GetComponent<eng::Rigidbody>()->mass(), 6);
    // Children keep the order of the cell list, so index 2 is the cell at (2, 0, 0).
    SceneObject middle = s.GetChild(2);
    EXPECT_EQ(d->DemolishConnectedCluster({middle.GetComponent<eng::Collider>()}), 1);
    EXPECT_FALSE(middle.parent());
    ASSERT_TRUE(middle.GetComponent<eng::Rigidbody>());
    // Of six pieces, one is detached and two move to a new root, which leaves three on the
    // original object.
    EXPECT_EQ(d->pieceCount(), 3);
    EXPECT_FLOAT_EQ(s.GetComponent<eng::Rigidbody>()->mass(), 3);
    ASSERT_EQ(d->lastSplitClusters().size(), 1u);
    SceneObject split = d->lastSplitClusters()[0];
    EXPECT_EQ(split.childCount(), 2);
    EXPECT_TRUE(split.GetComponent<eng::Rigidbody>());
    // The split part gets a body and a demolition component of its own, so it is a full structure
    // and not just loose pieces.
    EXPECT_EQ(split.GetComponent<eng::RigidDemolition>()->pieceCount(), 2);
    EXPECT_EQ(split.GetChild(0).position(), Vector3(3, 5, 0)) << "pieces keep their place";
    // Taking the bottom of the stack leaves the top alone: it falls away as a fragment of its own.
    SceneObject under = s.FindChild("Piece");
    // All pieces share one name and the child order has changed since the split, so the wanted
    // piece is found by its cell. The FindChild result is only a starting value.
    for (SceneObject p : d->pieces())
        if (p.localPosition() == Vector3(1, 0, 0)) under = p;
    d->DemolishConnectedCluster({under.GetComponent<eng::Collider>()});
    // Without the piece at (1, 0, 0), the ones at (0, 0, 0) and (1, 1, 0) meet only along an edge,
    // which does not count as a connection. One stays on the root, and the other becomes a
    // fragment instead of a one-piece structure.
    EXPECT_EQ(d->pieceCount(), 1);
    EXPECT_EQ(d->lastFragments().size(), 2u) << "the detached piece and the one left hanging";
    // Colliders that are not pieces of this structure change nothing.
    SceneObject stranger = engine.CreateObject("Stranger");
    stranger.AddComponent<eng::BoxCollider>();
    // Both a collider from another object and an empty reference are skipped, and the result
    // counts only pieces really detached.
    EXPECT_EQ(d->DemolishConnectedCluster({stranger.GetComponent<eng::Collider>(), {}}), 0);
}

TEST_F(FxTest, ADemolishedStructureWithNoPiecesLeftRemovesItsEmptyRoot) {
    MakeFloor();
    SceneObject s = MakeStructure({{0, 0, 0}, {1, 0, 0}}, {0, 0.5f, 0});
    Frames(1);
    auto d = s.GetComponent<eng::RigidDemolition>();
    std::vector<eng::Ref<eng::Collider>> all;
    // The colliders are gathered before any demolition, because the piece list shrinks with every
    // detached piece. The handle to the first piece is kept for the same reason.
    for (SceneObject p : d->pieces()) all.push_back(p.GetComponent<eng::Collider>());
    SceneObject piece = d->pieces()[0];
    EXPECT_EQ(d->DemolishConnectedCluster({all[0]}), 1);
    Frames(1);
    EXPECT_TRUE(s) << "a root that still holds a piece stays";
    EXPECT_EQ(d->DemolishConnectedCluster({all[1]}), 1);
    Frames(1);
    // A SceneObject handle tests false once its object has been destroyed. The check comes a frame
    // after the last piece was detached.
    EXPECT_FALSE(s) << "the empty root body is gone instead of falling forever";
    EXPECT_TRUE(piece) << "its pieces stay as fragments";
}

TEST_F(FxTest, DetachedPiecesFallWhileTheRestStandsAndTakeTheManagersInterpolation) {
    MakeFloor();
    // The manager is never handed to the structure; the demolition has to find it in the scene and
    // apply its setting to each body it creates.
    engine.CreateObject("Demolition").AddComponent<eng::DemolitionManager>()->fragmentInterpolation =
        eng::RigidbodyInterpolation::None;
    // An arch: two legs and a lintel of three; taking the lintel's middle leaves two halves that stand.
    SceneObject s = MakeStructure(
        {{0, 0, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}}, {0, 0.5f, 0});
    Seconds(0.5);
    auto d = s.GetComponent<eng::RigidDemolition>();
    SceneObject keystone;
    for (SceneObject p : d->pieces())
        if (p.localPosition() == Vector3(1, 2, 0)) keystone = p;
    ASSERT_TRUE(keystone);
    // Removing (1, 2, 0) leaves columns of three at x = 0 and x = 2. One stays on the original
    // root, so only the other is listed as a split cluster.
    d->DemolishConnectedCluster({keystone.GetComponent<eng::Collider>()});
    EXPECT_EQ(keystone.GetComponent<eng::Rigidbody>()->interpolation(), eng::RigidbodyInterpolation::None);
    ASSERT_EQ(d->lastSplitClusters().size(), 1u) << "the two halves no longer touch";
    SceneObject otherHalf = d->lastSplitClusters()[0];
    EXPECT_EQ(otherHalf.GetComponent<eng::Rigidbody>()->interpolation(), eng::RigidbodyInterpolation::None);
    Seconds(1);
    // The keystone starts at 0.5 + 2 = 2.5, so passing this bound takes a drop of more than half a
    // unit.
    EXPECT_LT(keystone.position().y, 2.0f) << "the keystone fell";
    EXPECT_NEAR(s.position().y, 0.5f, 0.05f) << "each half stands on its leg";
    // The new root's origin lies at the same height as the old one's, so both halves can be held
    // to the same value.
    EXPECT_NEAR(otherHalf.position().y, 0.5f, 0.05f);
}

TEST_F(FxTest, AnimalAgentDiesOnceAndTellsItsListeners) {
    // Nothing registers this listener with the agent; being a component on the same object is
    // enough for it to be told.
    struct Listener : eng::ComponentT<Listener>, eng::IAnimalDeathListener {
        int deaths = 0;
        void OnAnimalDeath(eng::AnimalAgent&) override { ++deaths; }
    };
    SceneObject animal = engine.CreateObject("Cow");
    auto agent = animal.AddComponent<eng::AnimalAgent>();
    auto listener = animal.AddComponent<Listener>();
    agent->ApplyDamage(-50);
    agent->ApplyDamage(std::nanf(""));
    EXPECT_FLOAT_EQ(agent->hp, 100) << "negative and NaN damage is ignored";
    agent->ApplyDamage(60);
    EXPECT_FALSE(agent->isDead());
    agent->ApplyDamage(40);
    // The hits of 60 and 40 use up exactly 100, so this one lands on a dead animal. It must
    // neither report a second death nor raise the damage taken to 140.
    agent->ApplyDamage(40);
    EXPECT_TRUE(agent->isDead());
    EXPECT_EQ(listener->deaths, 1);
    EXPECT_FLOAT_EQ(agent->damageTaken(), 100);
}

TEST_F(FxTest, ExplosionVisualsPlayOutAndRemoveTheirParts) {
    MakeFloor();
    SceneObject o = engine.CreateObject("Boom");
    o.SetPosition({0, 1, 0});
    auto fx = o.AddComponent<eng::ExplosionEffect>();
    fx->size = 6;
    // This is set before the first frame, so the effect plays by itself, and the play count of 1
    // shows that it did so only once.
    fx->playOnStart = true;
    Frames(1);
    EXPECT_EQ(fx->playCount(), 1);
    EXPECT_GE(o.childCount(), 5) << "fireball, smoke, sparks, debris, flash and its light";
    EXPECT_GT(fx->flashIntensity(), 0);
    int particles = 0;
    for (auto& ps : o.GetComponentsInChildren<eng::ParticleSystem>()) particles += ps->particleCount();
    EXPECT_GT(particles, 50);
    Seconds(0.5);
    EXPECT_EQ(fx->flashIntensity(), 0) << "the flash is short";
    Seconds(5);
    EXPECT_EQ(o.childCount(), 0) << "every part removed itself";
}

// The fireball burns out within half a second and the smoke lingers two to four seconds; the shock
// ring races out to the blast's reach and goes; the quality level's effect detail scales the counts.
TEST_F(FxTest, ExplosionTimingShockRingAndQualityDetail) {
    MakeFloor();
    // Play is called directly and no frame is run, so the parts must already exist when it
    // returns; the first checks look them up at once.
    auto play = [&](float size) {
        SceneObject o = engine.CreateObject("Boom");
        auto fx = o.AddComponent<eng::ExplosionEffect>();
        fx->size = size;
        fx->Play();
        return o;
    };
    // A missing child gives an empty reference, so the same lookup also serves to show that a part
    // has gone.
    auto part = [](SceneObject o, const char* name) {
        SceneObject c = o.FindChild(name);
        return c ? c.GetComponent<eng::ParticleSystem>() : eng::Ref<eng::ParticleSystem>();
    };
    SceneObject o = play(10);
    ASSERT_TRUE(part(o, "Fireball") && part(o, "Smoke"));
    EXPECT_LE(part(o, "Fireball")->startLifetimeMax, 0.5f);
    EXPECT_GE(part(o, "Fireball")->startLifetimeMin, 0.3f);
    EXPECT_GE(part(o, "Smoke")->startLifetimeMin, 2.0f);
    EXPECT_LE(part(o, "Smoke")->startLifetimeMax, 4.0f);
    SceneObject ring = o.FindChild("ShockRing");
    ASSERT_TRUE(ring);
    auto line = ring.GetComponent<eng::LineRenderer>();
    Seconds(0.2);
    float reach = 0;
    // The reach is the greatest distance from the blast's centre to a point of the ring. The
    // points are compared with a world position, so they are read as world coordinates.
    for (Vector3 p : line->positions) reach = std::max(reach, Vector3::Distance(p, o.position()));
    EXPECT_GT(reach, 4.0f) << "halfway out at 0.2 s";
    EXPECT_LE(reach, 8.1f) << "never beyond the blast's reach";
    Seconds(0.4);
    EXPECT_FALSE(ring) << "the ring is brief";
    // This makes 0.8 s in all: past the fireball's longest life of 0.5 s, yet well short of the
    // smoke's shortest of 2 s.
    Seconds(0.2);
    EXPECT_EQ(part(o, "Fireball"), nullptr) << "the fireball is gone within a second";
    EXPECT_TRUE(part(o, "Smoke")) << "the smoke is still rising";

    eng::InstallGraphics(engine, {});  // headless, with the real quality presets
    // The level is set before the blast is played, so that its particle counts are made under that
    // level. Each call uses a new blast, which makes the order of the two calls below irrelevant.
    auto sparks = [&](int level) {
        engine.graphics().SetQualityLevel(level);
        SceneObject b = play(10);
        Frames(1);
        return part(b, "Sparks")->particleCount();
    };
    // A higher level index does not mean more detail here: level 3 must give fewer sparks than
    // level 1.
    EXPECT_LT(sparks(3), sparks(1));
}

}  // namespace
}  // namespace fxtest
