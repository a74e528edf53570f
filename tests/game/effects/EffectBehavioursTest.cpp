// The small effect behaviours on a bare headless engine: timed removal and light fading, decaying drift,
// swinging, the firework shell's burst, the particle grid and the kaleidoscope ring.

#include <gtest/gtest.h>

#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"
#include "game/effects/AutoDestroy.h"
#include "game/effects/AutoMove.h"
#include "game/effects/AutoWaveMove.h"
#include "game/effects/Bullet.h"
#include "game/effects/DetachParent.h"
#include "game/effects/Kaleidoscope.h"
#include "game/effects/LightFade.h"
#include "game/effects/ParticleController.h"
#include "game/effects/SelfDestroy.h"
#include "support/Fixture.h"

namespace {

using testsupport::Frames;

// Frames here last a sixtieth of a second, so the 0.5 s limits fall at frame 30. The checks stand
// on both sides of it: 29 frames are about 0.483 s, 32 are about 0.533 s.
TEST(EffectBehaviours, TimedRemovalHappensOnTheFirstFramePastItsTime) {
    eng::Engine e(testsupport::EngineOptionsFor());
    auto a = e.CreateObject("auto");
    a.AddComponent<game::AutoDestroy>()->destroyTime = 0.5f;
    auto s = e.CreateObject("self");
    s.AddComponent<game::SelfDestroy>()->deathSec = 0.5f;
    auto flash = e.CreateObject("flash");
    auto light = flash.AddComponent<eng::Light>();
    light->type = eng::LightType::Point;
    light->intensity = 2;
    flash.AddComponent<game::LightFade>()->fadeSec = 0.5f;
    Frames(e, 15);
    // Half the fade has passed. A straight line from 2 would stand at 1.0 here, so the upper bound
    // demands a curve that drops faster early on, while the lower one rejects a light that is
    // nearly out.
    EXPECT_GT(light->intensity, 0.3f);
    EXPECT_LT(light->intensity, 1.0f) << "dims quickly after the bang";
    Frames(e, 14);  // just before 0.5 s
    EXPECT_TRUE(a);
    EXPECT_TRUE(s);
    EXPECT_TRUE(light->enabled());
    Frames(e, 3);
    // The handles turn false once their objects are destroyed, whereas the light's object stays
    // and just its component is disabled.
    EXPECT_FALSE(a);
    EXPECT_FALSE(s);
    EXPECT_FALSE(light->enabled()) << "out once faded, not left on at zero";
    EXPECT_EQ(light->intensity, 0);
}

TEST(EffectBehaviours, AutoMoveSlowsExponentiallyAndWaveMoveReturnsEveryHalfWave) {
    eng::Engine e(testsupport::EngineOptionsFor());
    auto steady = e.CreateObject("steady");
    steady.AddComponent<game::AutoMove>()->moveSpeed = {1, 0, 0};
    auto slowing = e.CreateObject("slowing");
    auto slow = slowing.AddComponent<game::AutoMove>();
    slow->moveSpeed = {1, 0, 0};
    // A decay rate per second: after about one second the speed is down to exp(-1), roughly 0.37.
    // The steady object leaves this field at its default and covers one unit.
    slow->lessSpeed = 1;
    auto swinging = e.CreateObject("swinging");
    swinging.SetPosition({0, 2, 0});
    auto wave = swinging.AddComponent<game::AutoWaveMove>();
    wave->moveSpeed = {0, 0, 3};
    wave->waveTime = 1;
    Frames(e, 1);  // first frame: the wave remembers its start
    Frames(e, 59);
    EXPECT_NEAR(steady.position().x, 1, 0.03);
    EXPECT_NEAR(slow->moveSpeed.x, std::exp(-1.0), 0.02);
    Frames(e, 15);  // a quarter wave later: at the far end
    // The size of the offset is checked, not its sign, so either end of the swing passes.
    EXPECT_GT(std::abs(swinging.position().z), 2.5f);
    Frames(e, 15);  // half a wave after the start of the count: back at the start
    // The swing is fastest at its middle. With reach 3 and a period of 60 frames, a sine covers
    // about 0.31 in one frame there, so the tolerance of 0.4 absorbs a one-frame shift.
    EXPECT_NEAR(swinging.position().z, 0, 0.4);
    // The swing is added to the remembered start, so the height of 2 must survive.
    EXPECT_NEAR(swinging.position().y, 2, 1e-4);
}

TEST(EffectBehaviours, ShellTurnsIntoItsBurstAndDetachKeepsThePlace) {
    eng::Engine e(testsupport::EngineOptionsFor());
    auto burst = e.CreateTemplate("Burst");
    auto shell = e.CreateObject("Shell");
    shell.SetPosition({3, 10, 0});
    auto b = shell.AddComponent<game::Bullet>();
    b->spawnTemplate = burst;
    // Fifteen frames, so the 20 run below take the shell past its burst.
    b->bombTime = 0.25f;
    auto parent = e.CreateObject("Parent");
    parent.SetPosition({1, 1, 1});
    auto child = e.CreateObject("Child", parent);
    child.SetLocalPosition({1, 0, 0});
    child.AddComponent<game::DetachParent>();
    Frames(e, 20);
    EXPECT_FALSE(shell);
    // A spawned copy carries its template's name with "(Clone)" appended, which tells it apart
    // from the template.
    auto spawned = e.Find("Burst(Clone)");
    ASSERT_TRUE(spawned);
    EXPECT_NEAR(spawned.position().y, 10, 1e-4);
    EXPECT_EQ(e.FindObjectsOfType<game::Bullet>().size(), 0u);
    EXPECT_FALSE(child.parent());
    // World position is kept: parent x 1 plus local x 1 gives 2. Keeping the local position
    // instead would leave the child at 1.
    EXPECT_NEAR(child.position().x, 2, 1e-4);
}

TEST(EffectBehaviours, GridAndKaleidoscopeKeepTheirParticles) {
    eng::Engine e(testsupport::EngineOptionsFor());
    auto gridOb = e.CreateObject("Grid");
    auto gridPs = gridOb.AddComponent<eng::ParticleSystem>();
    gridPs->playOnAwake = false;
    // A lifetime of 100 s far outlasts the ten frames, so the counts below cannot shrink through
    // expiry.
    gridPs->startLifetimeMin = gridPs->startLifetimeMax = 100;
    gridOb.AddComponent<game::ParticleController>();
    struct Case {
        bool mirror;
        size_t expected;
    };
    std::vector<eng::Ref<eng::ParticleSystem>> rings;
    for (Case c : {Case{true, 32}, Case{false, 16}}) {
        auto ring = e.CreateObject("Ring");
        auto ps = ring.AddComponent<eng::ParticleSystem>();
        ps->startLifetimeMin = ps->startLifetimeMax = 100;
        // No emission of its own, so the particles counted are those the ring places.
        ps->rateOverTime = 0;
        auto base = e.CreateObject("Base", ring);
        base.SetLocalPosition({2, 0, 0});
        auto k = ring.AddComponent<game::Kaleidoscope>();
        k->baseObject = base;
        k->xMirror = c.mirror;
        rings.push_back(ps);
    }
    Frames(e, 10);
    ASSERT_EQ(gridPs->particleCount(), 12);
    // Cells are stored row by row, three to a row, so this is index 5 of 12, and column and row
    // become x and y.
    const auto& cell = gridPs->particles()[1 * 3 + 2];  // row 1, column 2
    EXPECT_NEAR(cell.position.x, 2, 1e-4);
    EXPECT_NEAR(cell.position.y, 1, 1e-4);
    EXPECT_EQ(cell.startSize, 2);
    EXPECT_EQ(rings[0]->particleCount(), 32);
    EXPECT_EQ(rings[1]->particleCount(), 16);
    // Copy 4 of 16 is the reference turned a quarter about z; the first mirrored copy sits at -x.
    EXPECT_NEAR(rings[0]->particles()[4].position.y, 2, 1e-3);
    // Mirrored copies follow the 16 plain ones, so index 16 mirrors copy 0, which sits on the
    // reference at x 2.
    EXPECT_NEAR(rings[0]->particles()[16].position.x, -2, 1e-3);
}

}  // namespace
